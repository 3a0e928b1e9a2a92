/*
 * Registers the sample data manager and makes a request for its log type throw.
 */
#include "framework/data/데이터베이스_브린리용.h"

#include <stdexcept>

#include "platform/core/Component.h"

namespace Brindle::FrameWork {

Debug_C::PrintLogType 데이터베이스_브린리용::GetPrintLogType() {
    throw std::logic_error("데이터베이스_브린리용::GetPrintLogType is not implemented");
}

BRINDLE_REGISTER(데이터베이스_브린리용)

}  // namespace Brindle::FrameWork
