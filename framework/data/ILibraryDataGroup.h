#pragma once
// How the framework reads a project table by key without knowing its record class.
#include <string_view>

namespace Brindle::DB::TableImporter {

template <class T>
class ILibraryDataGroup {
public:
    virtual ~ILibraryDataGroup() = default;
    // False, with `_data` left null, when the key has no record.
    virtual bool TryGetData_Func(std::string_view _key, T*& _data) = 0;
};

}  // namespace Brindle::DB::TableImporter
