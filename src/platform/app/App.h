#pragma once
// The application around the engine, at a glance.
//
//   int main(int argc, char** argv) { return Application::Main(argc, argv, VELKARN_VERSION); }
//
//   velkarn --headless --frames 600 --seed 7 --script play.txt --dump state.json
//
// Start-up: CommandLine -> AppSettings; Frontend::Create (headless, or the SDL window with
// the GL back end and the sound card); the data folder (DataFolder, mode 0700) with
// game.log and progress.db (Store::Current); Device pinned from the settings; the Engine
// with the seed, joined by the front end (Frontend::Attach); Resources rooted at
// AssetsFolder::Find; the scene --scene names (default "Startup"; AssetsFolder::SceneNames
// lists them).
//
// Game code reads:
//   Device::Language() / IsChinese() / NetworkReachable() / Now() / AppId()
//   AppSettings::Current()->autoplay, ->host, ->planHost
//   StateDump::AddSection("level", [] { return nlohmann::json{{"number", 7}}; });
// Systems that automation needs fill AutomationHooks::For(engine).click / drag / key /
// screenshot; an automation script (AutomationScript) stops with an error while they
// are empty.
#include "platform/app/AppSettings.h"
#include "platform/app/Application.h"
#include "platform/app/AssetsFolder.h"
#include "platform/app/AutomationHooks.h"
#include "platform/app/AutomationScript.h"
#include "platform/app/CommandLine.h"
#include "platform/app/DataFolder.h"
#include "platform/app/Device.h"
#include "platform/app/Environment.h"
#include "platform/app/Frontend.h"
#include "platform/app/HeadlessFrontend.h"
#include "platform/app/ScriptHost.h"
#include "platform/app/StateDump.h"
