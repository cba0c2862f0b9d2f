/*
 * Collects the run's state as JSON and writes it to a file. Build takes the built-in values from
 * the engine, device and store, then adds the sections that game code registered. Text turns that
 * into indented JSON, and Write saves it. Sections are kept in a StateDump system inside the
 * engine, and their functions run each time a dump is built, so they show the state at that
 * moment.
 */
#include "platform/app/StateDump.h"

#include <array>
#include <fstream>

#include "platform/app/Device.h"
#include "platform/app/detail/LocalTime.h"
#include "platform/core/Engine.h"
#include "platform/log/Log.h"
#include "platform/store/Store.h"

namespace {

// Names a section may not take. "now" is reserved even in runs where the clock is not pinned and
// the key is absent.
constexpr std::array BuiltInKeys = {"frame",   "gameTime", "unscaledTime", "timeScale", "scene",
                                    "objects", "language", "network",      "store",     "now"};

bool IsBuiltIn(std::string_view name) {
    for (std::string_view key : BuiltInKeys)
        if (key == name) return true;
    return false;
}

nlohmann::json StoreEntryJson(const StoreEntry& entry) {
    switch (entry.kind) {
        case StoreKind::Int: return {{"kind", "int"}, {"value", entry.intValue}};
        case StoreKind::Float: return {{"kind", "float"}, {"value", entry.floatValue}};
        case StoreKind::String: return {{"kind", "string"}, {"value", entry.text}};
    }
    return nullptr;
}

nlohmann::json StoreJson() {
    // Starts as an object so that a run without a store shows {} rather than null.
    nlohmann::json entries = nlohmann::json::object();
    if (const Store* store = Store::Current())
        for (const StoreEntry& entry : store->Entries()) entries[entry.key] = StoreEntryJson(entry);
    return entries;
}

// A section is game code; one that throws is shown as broken instead of ending the run.
nlohmann::json SectionJson(const std::string& name, const StateDump::Section& build) {
    try {
        return build();
    } catch (const std::exception& thrown) {
        Log::Error("the state dump section \"" + name + "\" threw: " + thrown.what());
        return {{"error", thrown.what()}};
    }
}

}  // namespace

void StateDump::AddSection(std::string name, Section build) {
    // Build writes the sections after its own keys, so a section of the same name would replace a
    // built-in value.
    if (IsBuiltIn(name)) {
        Log::Error("StateDump::AddSection: \"" + name +
                   "\" is a built-in key of the dump; pick another name");
        return;
    }
    // Needs a current engine. Adding a name again replaces the earlier section.
    Engine::Current().GetSystem<StateDump>()._sections[std::move(name)] = std::move(build);
}

void StateDump::RemoveSection(std::string_view name) {
    auto& sections = Engine::Current().GetSystem<StateDump>()._sections;
    // Removing a name that was never added does nothing.
    if (auto found = sections.find(name); found != sections.end()) sections.erase(found);
}

nlohmann::json StateDump::Build(Engine& engine) {
    const Clock& clock = engine.GetClock();
    nlohmann::json dump = {
        {"frame", clock.FrameCount()},
        {"gameTime", clock.GameTime()},
        {"unscaledTime", clock.UnscaledTime()},
        {"timeScale", clock.TimeScale()},
        {"scene", engine.GetScene().Name()},
        {"objects", engine.GetScene().ObjectCount()},
        {"language", Device::Language()},
        {"network", Device::NetworkReachable()},
        {"store", StoreJson()},
    };
    // Left out with the real clock, whose value would make the dumps of two equal runs differ.
    if (Device::ClockPinned()) dump["now"] = detail::FormatLocalTime(Device::Now());
    // The lookup may find no StateDump system; the dump then has just the built-in keys.
    if (const StateDump* self = engine.FindSystem<StateDump>())
        for (const auto& [name, build] : self->_sections) dump[name] = SectionJson(name, build);
    return dump;
}

std::string StateDump::Text(Engine& engine) {
    // Invalid UTF-8 in a store string shows as U+FFFD rather than failing the whole dump.
    return Build(engine).dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

bool StateDump::Write(Engine& engine, const std::string& path, std::string& error) {
    // Built before the file is opened, because opening truncates it: if building throws, an
    // existing dump is still intact.
    std::string text = Text(engine);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (file) file.write(text.data(), static_cast<std::streamsize>(text.size()));
    // Closing flushes the buffer, and a failure there sets the stream's fail state. Checking only
    // after this catches a full disk that the write itself did not notice.
    if (file) file.close();
    if (!file) {
        error = "cannot write the state dump to " + path;
        return false;
    }
    return true;
}
