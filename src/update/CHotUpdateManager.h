// The hot update flow: the component on the start scene's update screen that runs first. It
// extracts the packaged resources into the data directory on the first run of an installed
// app version, asks the content server for a newer resource version, downloads the changed
// files, and then activates the application object and deactivates its own object.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Text.h"
#include "update/HotUpdateMessages.h"
#include "update/ResourceManifest.h"

namespace vantrel {

/// @brief The phases of the flow (the names are the program's own).
enum class HotUpdateState {
    HUS_None = 0,        ///< before extraction
    HUS_解压资源 = 1,    ///< extracting packaged resources
    HUS_检测热更新 = 2,  ///< checking the server
    HUS_正在热更新 = 3,  ///< downloading
    HUS_热更完毕 = 4,    ///< finished, handed over
};

/// @brief The hot update component.
class CHotUpdateManager : public engine::Component {
  public:
    /// @brief Development server of the control file used with `testModel`.
    static constexpr const char* kTestUpdateUrl =
        "http://127.0.0.1:8080/hotUpdate/update_control.txt";
    /// @brief The setting that holds the app version whose package was last extracted.
    static constexpr const char* kCopyMarkerKey = "shouldCopyPersistent";

    CHotUpdateManager();

    // References set when the update screen is built.
    std::shared_ptr<engine::SceneObject> AppObject;
    std::shared_ptr<ui::Slider> progressBar;
    std::shared_ptr<ui::Text> progressTxt;
    std::shared_ptr<engine::SceneObject> popPanel_root;
    std::shared_ptr<ui::Text> popPanel_content;
    std::shared_ptr<ui::Button> popPanel_btn1;
    std::shared_ptr<ui::CanvasScaler> canvasScaler;

    /// @brief Where the control file is fetched (the production URL by default).
    std::string hotUpdatePath;
    /// @brief Development switch: local control file, forced extraction, Android branches.
    bool testModel = false;
    HotUpdateState curState = HotUpdateState::HUS_None;
    std::string dataPath;
    std::string resPath;
    std::map<int, MessageTable> m_dictionary;
    MessageTable m_Language;
    std::vector<std::string> filesNeedToCopy;
    int curCopyNum = 0;
    int maxCopyNum = 0;
    int copyStep = 15;
    float timer = 0.0f;
    int curAttempts = 0;
    int hotUpdateTimeout = 3;
    bool isBreakHotupdate = false;
    std::string serverVersionCode;
    std::string hotResUrl;
    std::string hotResVersionUrl;
    std::string qzUpdateUrl;
    std::vector<std::string> needUpdateList;
    std::int64_t hotResSize = 0;
    std::vector<std::string> serverFileInfos;
    int curHotUpdateNum = 0;
    int maxHotUpdateNum = 0;

    /// @brief Reads the update control file's text: server version, resource URLs and the
    /// new-version page for this platform. An empty text changes nothing.
    void ResoveServerInfo(const std::string& info);

    void Start() override;
    void Update() override;

  private:
    /// @brief Android reads the package through web requests (also under `testModel`).
    bool UsesAndroidBranch() const;
    void SetProgressText(std::string text);
    void SendStep(const char* umengEvent, int step);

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
    /// @brief Why received bytes do not match their manifest line, or "".
    std::string VerifyDownload(const ManifestEntry& entry,
                               const std::vector<std::uint8_t>& bytes) const;
    void DownloadStep();
    /// @brief Writes the server manifest and version as the working copies.
    bool CommitWorkingCopies();
    void OpenPopPanel(int type);
    void HandOver();

    /// @brief The download list with the digest and size of each file, in list order.
    std::vector<ManifestEntry> downloads_;
    /// @brief The download bar's value, kept at full precision.
    double shownProgress_ = 0.0;
};

}  // namespace vantrel
