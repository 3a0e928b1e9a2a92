/*
 * Registers the table and manager used by the data tests.
 */
#include "tests/framework/data/DataFixtures.h"

#include "platform/core/Component.h"

namespace data_test {

BRINDLE_REGISTER(FruitGroup)
BRINDLE_REGISTER(TestDataBase_Manager)

}  // namespace data_test
