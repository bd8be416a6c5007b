// The hot update flow: extraction test and extraction in batches of parallel copies, the
// version check under a watchdog, sequential downloads, the two pop panels and the hand-over
// to the application object.
#include "update/CHotUpdateManager.h"

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "app/AppConst.h"
#include "app/CFrameworkUtils.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/engine/RequestGuard.h"
#include "platform/engine/Settings.h"
#include "platform/engine/Time.h"
#include "platform/engine/WebRequest.h"
#include "update/ManifestPath.h"
#include "update/UpdateControl.h"
#include "update/VersionCompare.h"

namespace vantrel::update {
namespace {

namespace fs = std::filesystem;
using engine::Application;
using engine::Log;
using engine::RuntimePlatform;
using engine::WebRequest;

/// @brief A URL the web request reads: paths without a scheme become file URLs.
std::string RequestUrl(const std::string& path) {
    return path.find("://") == std::string::npos ? "file://" + path : path;
}

// The request is already under way when this returns. Callers keep the pointer in a local, wait on
// it and then read its error or data.
std::shared_ptr<WebRequest> SendGet(const std::string& url) {
    auto request = WebRequest::Get(url);
    request->Send();
    return request;
}

/// @brief Logs a packaged file that could not be copied; nothing when `error` is empty.
void LogCopyFailure(const std::string& path, const std::string& error) {
    // Errors travel as strings, with empty meaning success, so callers can pass a copy's result
    // straight in without testing it.
    if (!error.empty()) {
        Log::Error("Pelko copy fail " + path + " : " + error);
    }
}

/// @brief Seconds as the log shows them ("0.5", "12.25").
std::string Seconds(double s) {
    // Default stream formatting keeps six significant digits, so 12.345678 shows as 12.3457.
    std::ostringstream out;
    out << s;
    return out.str();
}

}  // namespace

CHotUpdateManager::CHotUpdateManager() : hotUpdatePath(app::AppConst::HotUpdateUrl) {}

// Test mode takes the Android path on every platform, both for reading packaged files by web
// request and for choosing the branch of the control file.
bool CHotUpdateManager::UsesAndroidBranch() const {
    return testModel || Application::facts().platform == RuntimePlatform::Android;
}

void CHotUpdateManager::SendStep(const char* event, int step) {
    if (analytics_) {
        analytics_->CustomEvent(event);
        analytics_->LoginStep(step);
    }
}

// ---- first frame and extraction ----

void CHotUpdateManager::Start() {
    if (testModel) {
        hotUpdatePath = kTestUpdateUrl;
        engine::Settings::DeleteKey(kCopyMarkerKey);
    }
    view_.FitToDevice(Application::facts().deviceModel);
    dataPath = app::CFrameworkUtils::ExternalResPath(false);
    resPath = app::CFrameworkUtils::AppContentPath();
    store_ = ResourceStore(dataPath, resPath);
    if (analytics_) {
        analytics_->CustomEvent("dot_10");
        analytics_->InitSDK();
        analytics_->LoginStep(1);
    }
    m_dictionary = BuildMessageTables();
    m_Language = ChooseMessageTable(m_dictionary, Application::facts().systemLanguage);
    FinishInterruptedUpdate();
}

void CHotUpdateManager::FinishInterruptedUpdate() {
    // Nothing may read the data directory while it holds part of an update.
    try {
        store_.FinishInterruptedCommit();
    } catch (const fs::filesystem_error& e) {
        Log::Error(std::string("Pelko finish interrupted update fail : ") + e.what());
        OpenRetryPanel([this] { FinishInterruptedUpdate(); });
        return;
    }
    ExtractionTest();
}

void CHotUpdateManager::ExtractionTest() {
    view_.ShowMessage(2);
    // Both parts are needed: the files may exist but stem from another app version. A marker of
    // 1.0.0 under app version 1.1.0 leads to a new extraction.
    const bool intact = store_.HasWorkingCopy() &&
                        engine::Settings::GetString(kCopyMarkerKey) == Application::facts().version;
    if (intact) {
        AfterExtraction();
        return;
    }
    // The marker is stored once the last file is in place, so an extraction cut short is
    // repeated on the next run.
    engine::Settings::DeleteKey(kCopyMarkerKey);
    StartRoutine(Extract());
}

engine::Routine CHotUpdateManager::Extract() {
    SendStep("dot_11", 2);
    store_.Reset();
    // The two index files come first because the list of everything else is read from the
    // extracted files.txt.
    for (const std::string name : {"files.txt", "version.txt"}) {
        std::string error;
        if (UsesAndroidBranch()) {
            auto request = SendGet(RequestUrl(store_.PackageFile(name)));
            co_await engine::WaitFor(request);
            // Write runs only when the request succeeded, so the body of a failed request is never
            // stored as the file.
            error = request->hasError()
                        ? request->error()
                        : store_.Write(name, request->bytes(), engine::Durability::Flush);
        } else {
            error = store_.CopyFromPackage(name);
        }
        LogCopyFailure(name, error);
    }
    if (UsesAndroidBranch()) {
        co_await engine::NextFrame();
    }
    // Without a usable list the flow goes on, but the marker stays unset, so the next run tries
    // the extraction again.
    if (!ReadPackageManifest()) {
        AfterExtraction();
        co_return;
    }
    curState = HotUpdateState::HUS_解压资源;
    // The counters must be set before the first batch, which takes its bounds from them.
    curCopyNum = 0;
    maxCopyNum = static_cast<int>(filesNeedToCopy.size());
    view_.ShowCopyStart(maxCopyNum);
    StartCopyBatch();
}

bool CHotUpdateManager::ReadPackageManifest() {
    try {
        filesNeedToCopy = store_.ReadManifestLines();
    } catch (const fs::filesystem_error& e) {
        Log::Error(std::string("Pelko package files.txt unreadable : ") + e.what());
        return false;
    }
    // An empty list has to be caught here: with no copy to run, CountCopied would never be called
    // and the flow would never go on.
    if (filesNeedToCopy.empty()) {
        Log::Error("Pelko package files.txt is empty");
        return false;
    }
    return true;
}

void CHotUpdateManager::StartCopyBatch() {
    // The bounds come from the number of files already counted. With 25 files and a step of 10 the
    // batches cover 0 to 9, 10 to 19 and 20 to 24.
    const int end = std::min(curCopyNum + copyStep, maxCopyNum);
    for (int i = curCopyNum; i < end; ++i) {
        StartRoutine(CopyOne(i));
    }
}

engine::Routine CHotUpdateManager::CopyOne(int index) {
    const std::string path(ManifestLinePath(filesNeedToCopy[static_cast<std::size_t>(index)]));
    if (!IsSafeResourcePath(path)) {
        Log::Error("Pelko copy refused, path outside the data directory: " + path);
        // A refused path still waits a frame and is counted. Uncounted, it would keep curCopyNum
        // below maxCopyNum for good, and extraction would never finish.
        co_await engine::EndOfFrame();
        CountCopied();
        co_return;
    }
    if (UsesAndroidBranch()) {
        auto request = SendGet(RequestUrl(store_.PackageFile(path)));
        co_await engine::WaitFor(request);
        co_await engine::EndOfFrame();
        LogCopyFailure(path, request->hasError() ? request->error()
                                                 : store_.Write(path, request->bytes(),
                                                                engine::Durability::Rename));
        co_await engine::EndOfFrame();
    } else {
        // A failed copy is logged and then counted like any other, so one file does not hold up
        // its batch.
        LogCopyFailure(path, store_.CopyFromPackage(path));
        co_await engine::EndOfFrame();
    }
    CountCopied();
}

void CHotUpdateManager::CountCopied() {
    ++curCopyNum;
    view_.ShowCopied(curCopyNum, maxCopyNum);
    if (curCopyNum < maxCopyNum && curCopyNum % copyStep == 0) {
        StartCopyBatch();
    }
    if (curCopyNum == maxCopyNum) {
        if (analytics_) {
            analytics_->CustomEvent("dot_12");
        }
        Log::Error("Pelko copy Finish");
        if (analytics_) {
            analytics_->LoginStep(3);
        }
        try {
            store_.Sync();
            engine::Settings::SetString(kCopyMarkerKey, Application::facts().version);
        } catch (const fs::filesystem_error& e) {
            // Not marked as done: the next run extracts again.
            Log::Error(std::string("Pelko copy sync fail : ") + e.what());
        }
        AfterExtraction();
    }
}

void CHotUpdateManager::AfterExtraction() {
    if (!app::AppConst::UpdateMode) {
        HandOver();
        return;
    }
    curState = HotUpdateState::HUS_检测热更新;
    StartRoutine(Check());
}

// ---- version check ----

void CHotUpdateManager::ResoveServerInfo(const std::string& info) {
    // An empty reply leaves serverVersionCode as Check set it, to the local version, so the
    // comparison then sees two equal strings.
    if (info.empty()) {
        return;
    }
    ControlBranch branch = ControlBranch::None;
    if (UsesAndroidBranch()) {
        branch = ControlBranch::Android;
    } else if (Application::facts().platform == RuntimePlatform::IOS) {
        branch = ControlBranch::IOS;
    }
    if (branch != ControlBranch::None) {
        const UpdateControl control = ParseUpdateControl(info, branch);
        serverVersionCode = control.version;
        hotResUrl = control.baseUrl;
        // The base address is joined with a slash here and again in Download, so it is expected
        // without one at its end.
        hotResVersionUrl = hotResUrl + "/files.txt";
        qzUpdateUrl = control.pageUrl;
    }
    Log::Error("热更新地址:" + hotResVersionUrl);
}

engine::Routine CHotUpdateManager::Check() {
    needUpdateList.clear();
    downloads_.clear();
    dropped_.clear();
    hotResSize = 0;
    std::string local;
    try {
        local = app::CFrameworkUtils::GetLocalVersion();
    } catch (const std::exception& e) {
        Log::Error(std::string("Pelko local version.txt unreadable : ") + e.what());
        HandOver();
        co_return;
    }
    serverVersionCode = local;
    const double startTime = engine::Time::realtimeSinceStartup();
    Log::Info("Pelko 开始热更新");

    auto control = SendGet(hotUpdatePath);
    const engine::RequestGuard cancelControl{control};  // also when the watchdog hands over
    co_await engine::WaitFor(control);
    if (isBreakHotupdate) {
        co_return;
    }
    if (control->hasError()) {
        Log::Error("request update_control.txt : " + control->error());
    } else {
        ResoveServerInfo(control->text());
    }
    control.reset();
    Log::Info("Pelko check end " + Seconds(engine::Time::realtimeSinceStartup() - startTime));
    Log::Info("Pelko 本地版本号: " + local);
    Log::Info("Pelko 服务器版本: " + serverVersionCode);

    switch (CompareVersions(local, serverVersionCode)) {
        case VersionVerdict::NoUpdate:
            HandOver();
            co_return;
        case VersionVerdict::Malformed:
            Log::Error("Pelko version is not four numbers, local: " + local +
                       " server: " + serverVersionCode + " (local from " + dataPath +
                       "version.txt:1, server from " + hotUpdatePath + ")");
            HandOver();
            co_return;
        case VersionVerdict::NewApp:
            OpenPopPanel(2);
            co_return;
        case VersionVerdict::HotUpdate:
            break;
    }

    Log::Info("进行热更新");
    std::map<std::string, std::string> localFiles;
    try {
        localFiles = store_.ReadLocalManifest();
    } catch (const std::exception& e) {
        Log::Error(std::string("Pelko local files.txt unusable : ") + e.what());
        HandOver();
        co_return;
    }
    auto manifest = SendGet(hotResVersionUrl);
    const engine::RequestGuard cancelManifest{manifest};
    co_await engine::WaitFor(manifest);
    bool manifestRead = false;
    if (manifest->hasError()) {
        Log::Error(hotResVersionUrl + " : " + manifest->error());
    } else {
        serverFileInfos = ManifestLines(manifest->text());
        try {
            const DownloadSelection selection =
                SelectDownloads(localFiles, ParseServerManifest(serverFileInfos));
            for (const ManifestEntry& entry : selection.files) {
                Log::Info(entry.path);
                needUpdateList.push_back(entry.path);
            }
            downloads_ = selection.files;
            dropped_ = selection.dropped;
            hotResSize = static_cast<std::int64_t>(selection.totalSize);
            manifestRead = true;
        } catch (const ManifestError& e) {
            // A manifest that names a path outside the data directory is refused whole.
            Log::Error(std::string("Pelko server files.txt refused : ") + e.what());
        }
    }
    manifest.reset();
    if (!needUpdateList.empty()) {
        StartDownload();
    } else {
        // Every listed file is already current (an earlier run may have stopped between the
        // two working copies): record the server version so the check settles.
        if (manifestRead) {
            CommitAndHandOver();
        } else {
            HandOver();
        }
        co_return;
    }
    co_await engine::NextFrame();
}

// ---- downloads ----

void CHotUpdateManager::StartDownload() {
    SendStep("dot_15", 6);
    // From here Update runs DownloadStep in place of the watchdog, so the time limit of the check
    // does not apply to downloads.
    curState = HotUpdateState::HUS_正在热更新;
    curHotUpdateNum = 0;
    maxHotUpdateNum = static_cast<int>(needUpdateList.size());
    view_.ResetDownload();
    StartRoutine(Download(0));
}

engine::Routine CHotUpdateManager::Download(int start) {
    for (auto i = static_cast<std::size_t>(start); i < downloads_.size(); ++i) {
        const ManifestEntry& entry = downloads_[i];
        if (store_.IsStaged(entry)) {
            Log::Info("Pelko already staged " + entry.path);
            ++curHotUpdateNum;
            continue;
        }
        auto request = WebRequest::Get(hotResUrl + "/" + entry.path);
        request->SetMaxBytes(entry.size);  // a longer body could never pass the size check
        request->Send();
        const engine::RequestGuard cancelOnStop{request};
        Log::Info(entry.path);
        co_await engine::WaitFor(request);
        std::string error = request->error();
        if (request->exceededMaxBytes()) {
            const std::string size = std::to_string(entry.size);
            error = "Pelko download size mismatch " + entry.path + " : more than " + size;
            error.append(" bytes, expected ").append(size);
        } else if (error.empty()) {
            error = ResourceStore::Verify(entry, request->bytes());
        }
        if (error.empty()) {
            error = store_.Stage(entry.path, request->bytes());
        }
        if (!error.empty()) {
            Log::Error(error);
            OpenPopPanel(1);
            co_return;
        }
        ++curHotUpdateNum;
    }
    co_await engine::NextFrame();
}

void CHotUpdateManager::DownloadStep() {
    const double value =
        view_.ShowDownload(curHotUpdateNum, maxHotUpdateNum, static_cast<double>(hotResSize),
                           engine::Time::deltaTime());
    if (!awaitingRetry_ && value >= maxHotUpdateNum && curHotUpdateNum == maxHotUpdateNum) {
        if (CommitWorkingCopies()) {
            SendStep("dot_16", 7);
            HandOver();
        } else {
            OpenPopPanel(1);
        }
    }
}

void CHotUpdateManager::CommitAndHandOver() {
    if (CommitWorkingCopies()) {
        HandOver();
    } else {
        OpenRetryPanel([this] { CommitAndHandOver(); });
    }
}

bool CHotUpdateManager::CommitWorkingCopies() {
    try {
        store_.Commit(serverFileInfos, serverVersionCode, needUpdateList, dropped_);
    } catch (const fs::filesystem_error& e) {
        Log::Error(std::string("Pelko write working copies fail : ") + e.what());
        return false;
    }
    return true;
}

// ---- per-frame step, panels, hand-over ----

void CHotUpdateManager::Update() {
    switch (curState) {
        case HotUpdateState::HUS_检测热更新:
            WatchdogStep();
            break;
        case HotUpdateState::HUS_正在热更新:
            DownloadStep();
            break;
        // Extraction needs no step here, since its copy routines drive it through CountCopied.
        default:
            break;
    }
}

void CHotUpdateManager::WatchdogStep() {
    view_.ShowChecking();
    // A commit that failed waits for the player: handing over could start a half-moved set.
    if (awaitingRetry_) {
        return;
    }
    timer += engine::Time::deltaTime();
    if (timer >= 5.0) {
        if (curAttempts >= hotUpdateTimeout) {
            isBreakHotupdate = true;
            HandOver();
        } else {
            timer = 0.0;
            ++curAttempts;
        }
    }
}

void CHotUpdateManager::OpenPopPanel(int type) {
    if (type == 1) {
        OpenRetryPanel([this] {
            curState = HotUpdateState::HUS_正在热更新;
            StartRoutine(Download(curHotUpdateNum));
        });
    } else if (type == 2) {
        view_.OpenPanel(6, [this] { Application::OpenURL(qzUpdateUrl); });
    }
}

void CHotUpdateManager::OpenRetryPanel(std::function<void()> retry) {
    SendStep("dot_17", 8);
    awaitingRetry_ = true;
    view_.OpenPanel(5, [this, retry = std::move(retry)] {
        view_.HidePanel();
        awaitingRetry_ = false;
        // A copy: the retry may open the panel again, which replaces this listener.
        const std::function<void()> again = retry;
        again();
    });
}

void CHotUpdateManager::HandOver() {
    // Changing the state first ends the per-frame steps, so neither the watchdog nor DownloadStep
    // acts again.
    curState = HotUpdateState::HUS_热更完毕;
    view_.ShowFinished();
    if (!engine::IsNull(AppObject)) {
        AppObject->SetActive(true);
    }
    // The manager's own object is switched off last, after the application object has been
    // activated.
    sceneObject().SetActive(false);
}

}  // namespace vantrel::update
