#pragma once
// What the running game calls itself: the organisation and product that name
// its data folder (<user data>/<organization>/<product>), its app identifier
// and its window title. A game sets its own at start-up; the defaults are
// placeholders no shipped game uses.
#include <string>
#include <string_view>

namespace engine {

struct AppIdentity {
    static constexpr std::string_view kDefaultOrganization = "Brindle Framework";
    static constexpr std::string_view kDefaultProduct = "Unnamed Game";
    static constexpr std::string_view kDefaultAppIdentifier = "org.brindle.unnamed";
    static constexpr std::string_view kDefaultWindowTitle = "Unnamed Game";

    std::string organization{kDefaultOrganization};
    std::string product{kDefaultProduct};
    std::string appIdentifier{kDefaultAppIdentifier};
    std::string windowTitle{kDefaultWindowTitle};

    // The process's identity (a copy: the analytics worker reads it too).
    static AppIdentity Current();
    // Throws std::invalid_argument naming the member when the organisation or
    // product cannot name a folder (empty, "." or "..", a '/' or a control
    // character) or a member is empty.
    static void Set(const AppIdentity& identity);
    // Why a folder name is unusable, or empty when it is fine.
    static std::string FolderNameProblem(std::string_view name);
};

}  // namespace engine
