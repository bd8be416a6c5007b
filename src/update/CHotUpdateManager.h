// The hot update flow: the component on the start scene's update screen that runs first. It
// extracts the packaged resources into the data directory on the first run of an installed
// app version, asks the content server for a newer resource version, downloads the changed
// files, and then activates the application object and deactivates its own object. This class
// is the flow's state machine; the screen is drawn by HotUpdateView and the data directory is
// written by ResourceStore.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneObject.h"
#include "update/HotUpdateMessages.h"
#include "update/HotUpdateView.h"
#include "update/IUpdateAnalytics.h"
#include "update/ResourceManifest.h"
#include "update/ResourceStore.h"

namespace vantrel::update {

/// @brief The phases of the flow (the names are the program's own).
enum class HotUpdateState {
    HUS_None = 0,        ///< before extraction
    HUS_解压资源 = 1,    ///< extracting packaged resources
    HUS_检测热更新 = 2,  ///< checking the server
    HUS_正在热更新 = 3,  ///< downloading
    HUS_热更完毕 = 4,    ///< finished, handed over
};

/// @brief The hot update component. The screen's references (`progressBar`, `progressTxt`,
/// `popPanel_root`, `popPanel_content`, `popPanel_btn1`, `canvasScaler`) are its public fields.
class CHotUpdateManager : public engine::Component, public HotUpdateScreen {
  public:
    /// @brief Development server of the control file used with `testModel`.
    static constexpr const char* kTestUpdateUrl =
        "http://127.0.0.1:8080/hotUpdate/update_control.txt";
    /// @brief The setting that holds the app version whose package was last extracted.
    static constexpr const char* kCopyMarkerKey = "shouldCopyPersistent";

    CHotUpdateManager();

    /// @brief The application object, activated at the hand-over.
    std::shared_ptr<engine::SceneObject> AppObject;

    /// @brief Where the control file is fetched (the production URL by default).
    std::string hotUpdatePath;
    /// @brief Development switch: local control file, forced extraction, Android branches.
    bool testModel = false;
    // The state that the runner, the tests and the benchmark watch.
    HotUpdateState curState = HotUpdateState::HUS_None;
    std::string dataPath;
    int curCopyNum = 0;
    /// @brief Seconds since the last watchdog tick, summed in double: a float sum of short frames
    /// drifts late and, with frames short enough, stops growing.
    double timer = 0.0;
    int curAttempts = 0;
    int hotUpdateTimeout = 3;
    bool isBreakHotupdate = false;
    std::vector<std::string> needUpdateList;
    std::int64_t hotResSize = 0;
    int curHotUpdateNum = 0;
    int maxHotUpdateNum = 0;

    /// @brief Reads the update control file's text: server version, resource URLs and the
    /// new-version page for this platform. An empty text changes nothing.
    void ResoveServerInfo(const std::string& info);

    /// @brief Where the flow's analytics events go; none are sent without a receiver.
    void SetAnalytics(std::shared_ptr<IUpdateAnalytics> analytics) {
        analytics_ = std::move(analytics);
    }

    void Start() override;
    void Update() override;

  private:
    std::string resPath;
    std::map<int, MessageTable> m_dictionary;
    MessageTable m_Language;
    std::vector<std::string> filesNeedToCopy;
    int maxCopyNum = 0;
    int copyStep = 15;
    std::string serverVersionCode;
    std::string hotResUrl;
    std::string hotResVersionUrl;
    std::string qzUpdateUrl;
    std::vector<std::string> serverFileInfos;

    /// @brief Android reads the package through web requests (also under `testModel`).
    bool UsesAndroidBranch() const;
    /// @brief A named event followed by its "login" step.
    void SendStep(const char* event, int step);

    void ExtractionTest();
    engine::Routine Extract();
    bool ReadPackageManifest();
    void StartCopyBatch();
    engine::Routine CopyOne(int index);
    void CountCopied();
    void AfterExtraction();

    engine::Routine Check();
    void StartDownload();
    engine::Routine Download(int start);
    void DownloadStep();
    void WatchdogStep();
    /// @brief Commits the downloads with the server manifest and version as the working
    /// copies; false (logged) when it failed.
    bool CommitWorkingCopies();
    /// @brief Commits the server manifest when no file needed a download, then hands over;
    /// a failure waits for the retry panel's button.
    void CommitAndHandOver();
    /// @brief Finishes an update commit cut short by an earlier run, then the extraction test.
    void FinishInterruptedUpdate();
    void OpenPopPanel(int type);
    /// @brief The download error panel (type 1), whose button runs `retry`.
    void OpenRetryPanel(std::function<void()> retry);
    void HandOver();

    HotUpdateView view_{*this, m_Language};
    ResourceStore store_;
    std::shared_ptr<IUpdateAnalytics> analytics_;
    /// @brief The download list with the digest and size of each file, in list order.
    std::vector<ManifestEntry> downloads_;
    /// @brief Local files that the server manifest no longer lists.
    std::vector<std::string> dropped_;
    /// @brief Set while the download error panel waits for its button: no commit is tried.
    bool awaitingRetry_ = false;
};

}  // namespace vantrel::update
