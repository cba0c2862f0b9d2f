#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "level/TrackLevel.h"
#include "platform/resources/TemplateSource.h"

// The level templates "Velkarn/Level/<Name>", compiled from the track files
// content/levels/<Name>.track next to the assets folder, with the kinds table
// content/levels/kinds.json. Registered for the prefix "Velkarn/Level/", so
// Resources::Load("Velkarn/Level/Level2") compiles Level2.track when no Level2.json exists.
class LevelSource : public TemplateSource {
public:
    static constexpr std::string_view Prefix = "Velkarn/Level/";

    // <assets>/../content/levels
    static std::string LevelsFolder(const std::string& assetsRoot);
    // Compiles one track file against the kinds table beside it and the templates under
    // `assetsRoot`; `shownFile` is how errors name it. Throws TemplateSourceError.
    static GeneratedTemplate CompileFile(const std::string& file, const std::string& shownFile,
                                         const std::string& assetsRoot);

    bool Has(std::string_view path, const std::string& assetsRoot) const override;
    std::vector<std::string> Paths(const std::string& assetsRoot) const override;
    GeneratedTemplate Make(std::string_view path, const std::string& assetsRoot) const override;
};
