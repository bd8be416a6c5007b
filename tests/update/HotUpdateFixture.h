// Test fixture of the hot update flow: a package directory (or archive), a data directory, a
// loopback content server and the update screen, with frames run on the fixed-step clock.
#pragma once

#include <gtest/gtest.h>
#include <zip.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>

#include "TestManifest.h"
#include "app/AppConst.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/Settings.h"
#include "platform/engine/Time.h"
#include "platform/engine/WholeFile.h"
#include "support/HttpTestServer.h"
#include "support/TempDir.h"
#include "support/TestHost.h"
#include "update/UpdateScreen.h"

namespace vantrel::update {

namespace fs = std::filesystem;

/// @brief Records the flow's analytics calls in order: event names, "InitSDK" and "step N".
class RecordedAnalytics : public IUpdateAnalytics {
  public:
    void InitSDK() override { calls.emplace_back("InitSDK"); }
    void CustomEvent(const std::string& name) override { calls.push_back(name); }
    void LoginStep(int step) override { calls.push_back("step " + std::to_string(step)); }

    std::vector<std::string> calls;
};

class HotUpdateTest : public test::TestHost {
  protected:
    void SetUp() override {
        app::AppConst::UpdateMode = true;
        analytics_->calls.clear();
    }

    fs::path dataDir() const { return root_ / "persist" / "vantrel"; }
    fs::path packageDir() const { return root_ / "app" / "Raw"; }

    /// @brief Writes the package: the files, their files.txt and version.txt.
    void WritePackage(const FileSet& files, const std::string& version) {
        for (const auto& [path, content] : files) {
            engine::WriteFileAtomically(packageDir() / path, content);
        }
        engine::WriteFileAtomically(packageDir() / "files.txt", ManifestOf(files));
        engine::WriteFileAtomically(packageDir() / "version.txt", version + "\r\n");
    }

    /// @brief Puts a resource version on the server (iOS lines of the control file).
    void Publish(const FileSet& files, const std::string& version, const char* lineEnd = "\n") {
        for (const auto& [path, content] : files) {
            server_.Route("/res/" + path, {200, content});
        }
        server_.Route("/res/files.txt", {200, ManifestOf(files)});
        const std::string res = server_.url("") + "/res";
        server_.Route(
            "/update_control.txt",
            {200, "0.0.0.0" + std::string(lineEnd) + version + lineEnd + "http://unused" + lineEnd +
                      res + lineEnd + "http://unused" + lineEnd + "http://store/new" + lineEnd});
    }

    /// @brief A fresh host on iOS (plain file copies) with the settings kept in a file that
    /// survives restarts, and the update screen built.
    void StartApp(engine::RuntimePlatform platform = engine::RuntimePlatform::IOS,
                  engine::SystemLanguage language = engine::SystemLanguage::English) {
        RestartHost();
        engine::Time::SetFixedStep(1.0 / 30.0);
        engine::Settings::SetPath((root_ / "settings.json").string());
        auto& facts = engine::Application::facts();
        facts.platform = platform;
        facts.systemLanguage = language;
        facts.version = "2.0.0";
        facts.persistentDataPath = (root_ / "persist").string();
        facts.dataPath = platform == engine::RuntimePlatform::Android ? (root_ / "app.apk").string()
                                                                      : (root_ / "app").string();
        app_ = engine::SceneObject::Create("App");
        manager_ = BuildUpdateScreen(app_);
        manager_->SetAnalytics(analytics_);
        manager_->hotUpdatePath = server_.url("") + "/update_control.txt";
    }

    bool HandedOver() const { return app_->activeSelf(); }
    bool PanelShown() const { return manager_->popPanel_root->activeSelf(); }

    /// @brief Runs frames until `done` holds or `maxFrames` ran; a short real pause per frame
    /// gives the loopback server time to answer within the flow's game-time limits.
    int RunUntil(const std::function<bool()>& done, int maxFrames = 2000) {
        int frames = 0;
        while (!done() && frames < maxFrames) {
            engine::Engine::Instance().RunFrame();
            ++frames;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return frames;
    }
    void RunToHandOver() {
        ASSERT_LT(RunUntil([&] { return HandedOver(); }), 2000);
    }

    void ClickPanelButton() {
        engine::Input::InjectClick(
            engine::SceneObject::FindByName("UpdateScreen/popPanel_root/popPanel_btn1"));
    }

    /// @brief The named events sent so far, in order.
    std::vector<std::string> UmengEvents() const {
        std::vector<std::string> events = analytics_->calls;
        std::erase_if(events, [](const std::string& c) { return !c.starts_with("dot_"); });
        return events;
    }

    std::string DataFile(const std::string& path) const {
        return engine::ReadWholeFile(dataDir() / path);
    }

    /// @brief True when the data directory holds exactly one version's set: every file of
    /// `files` with its content, their files.txt, `version` in version.txt and no other file
    /// (the staging folder aside).
    ::testing::AssertionResult DataHolds(const FileSet& files, const std::string& version) const {
        FileSet expected = files;
        expected["files.txt"] = ManifestOf(files);
        expected["version.txt"] = version;
        FileSet found;
        for (auto it = fs::recursive_directory_iterator(dataDir());
             it != fs::recursive_directory_iterator(); ++it) {
            const std::string path = fs::relative(it->path(), dataDir()).generic_string();
            if (path == ".staging") {
                it.disable_recursion_pending();
            } else if (it->is_regular_file()) {
                found[path] = engine::ReadWholeFile(it->path());
            }
        }
        if (found == expected) {
            return ::testing::AssertionSuccess();
        }
        auto failure = ::testing::AssertionFailure() << "the data directory holds:";
        for (const auto& [path, content] : found) {
            failure << "\n  " << path
                    << (expected.contains(path) && expected.at(path) == content
                            ? ""
                            : " (not in the expected set)");
        }
        return failure;
    }

    test::HttpTestServer server_;
    std::shared_ptr<engine::SceneObject> app_;
    std::shared_ptr<CHotUpdateManager> manager_;
    engine::LogCapture log_;
    std::shared_ptr<RecordedAnalytics> analytics_ = std::make_shared<RecordedAnalytics>();
};

}  // namespace vantrel::update
