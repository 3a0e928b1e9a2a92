#pragma once
// A localization record as the framework sees it, and the table that holds them.
#include <optional>
#include <string>

#include "framework/data/ILibraryDataGroup.h"
#include "platform/device/SystemLanguage.h"

namespace Brindle::FrameWork {

class ILczData {
public:
    virtual ~ILczData() = default;
    // The text in that language; nothing for Unknown.
    virtual std::optional<std::string> GetLczStr_Func(engine::SystemLanguage _language) const = 0;
};

using IDB_Localize = DB::TableImporter::ILibraryDataGroup<ILczData>;

}  // namespace Brindle::FrameWork
