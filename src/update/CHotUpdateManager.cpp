// The hot update flow: extraction test and extraction in batches of parallel copies, the
// version check under a watchdog, sequential downloads with verification, the progress
// screen, the two pop panels and the hand-over to the application object.
#include "update/CHotUpdateManager.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <sstream>

#include "app/AppConst.h"
#include "app/CFrameworkUtils.h"
#include "app/Md5Digest.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/engine/Settings.h"
#include "platform/engine/Time.h"
#include "platform/engine/WebRequest.h"
#include "sdk/CThinkingAnalyticsSDK.h"
#include "sdk/CUMengSDK.h"
#include "update/AtomicFile.h"
#include "update/ManifestPath.h"
#include "update/UpdateControl.h"
#include "update/VersionCompare.h"

namespace vantrel {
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

std::shared_ptr<WebRequest> SendGet(const std::string& url) {
    auto request = WebRequest::Get(url);
    request->Send();
    return request;
}

/// @brief Seconds as the log shows them ("0.5", "12.25").
std::string Seconds(double s) {
    std::ostringstream out;
    out << s;
    return out.str();
}

/// @brief The lines of a text file as a line reader sees them: "\r\n", "\n" or "\r" end a
/// line, and a line end at the very end starts no further line.
std::vector<std::string> ReadAllLines(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(std::move(line));
            line.clear();
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
                ++i;
            }
        } else {
            line += c;
        }
    }
    if (!line.empty()) {
        lines.push_back(std::move(line));
    }
    return lines;
}

}  // namespace

CHotUpdateManager::CHotUpdateManager() : hotUpdatePath(AppConst::HotUpdateUrl) {}

bool CHotUpdateManager::UsesAndroidBranch() const {
    return testModel || Application::facts().platform == RuntimePlatform::Android;
}

void CHotUpdateManager::SetProgressText(std::string text) {
    if (!engine::IsNull(progressTxt)) {
        progressTxt->SetText(std::move(text));
    }
}

void CHotUpdateManager::SendStep(const char* umengEvent, int step) {
    CUMengSDK::CustomEvent(umengEvent);
    CThinkingAnalyticsSDK::CustomEventAndDictionary("login", {{"step", std::int64_t{step}}});
}

// ---- first frame and extraction ----

void CHotUpdateManager::Start() {
    if (testModel) {
        hotUpdatePath = kTestUpdateUrl;
        engine::Settings::DeleteKey(kCopyMarkerKey);
    }
    std::string model = Application::facts().deviceModel;
    std::transform(model.begin(), model.end(), model.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (model.find("ipad") != std::string::npos && !engine::IsNull(canvasScaler)) {
        canvasScaler->SetMatchWidthOrHeight(1.0f);
    }
    dataPath = CFrameworkUtils::ExternalResPath(false);
    resPath = CFrameworkUtils::AppContentPath();
    CUMengSDK::CustomEvent("dot_10");
    CThinkingAnalyticsSDK::InitSDK();
    CThinkingAnalyticsSDK::CustomEventAndDictionary("login", {{"step", std::int64_t{1}}});
    m_dictionary = BuildMessageTables();
    m_Language = ChooseMessageTable(m_dictionary, Application::facts().systemLanguage);
    ExtractionTest();
}

void CHotUpdateManager::ExtractionTest() {
    SetProgressText(m_Language[2]);
    const bool intact = fs::exists(dataPath) && fs::exists(dataPath + "lua/") &&
                        fs::exists(dataPath + "files.txt") &&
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
    std::error_code ec;
    fs::remove_all(dataPath, ec);
    fs::create_directories(dataPath, ec);
    for (const char* name : {"files.txt", "version.txt"}) {
        if (UsesAndroidBranch()) {
            auto request = SendGet(RequestUrl(resPath + name));
            co_await engine::WaitFor(request);
            if (request->hasError()) {
                Log::Error(std::string("Pelko copy fail ") + name + " : " + request->error());
                continue;
            }
            try {
                WriteFileAtomically(dataPath + name, request->bytes());
            } catch (const fs::filesystem_error& e) {
                Log::Error(std::string("Pelko copy fail ") + name + " : " + e.what());
            }
        } else if (!fs::copy_file(resPath + name, dataPath + name,
                                  fs::copy_options::overwrite_existing, ec)) {
            Log::Error(std::string("Pelko copy fail ") + name + " : " + ec.message());
        }
    }
    if (UsesAndroidBranch()) {
        co_await engine::NextFrame();
    }
    if (!ReadPackageManifest()) {
        AfterExtraction();
        co_return;
    }
    curState = HotUpdateState::HUS_解压资源;
    curCopyNum = 0;
    maxCopyNum = static_cast<int>(filesNeedToCopy.size());
    if (!engine::IsNull(progressBar)) {
        progressBar->SetMinValue(0.0f);
        progressBar->SetMaxValue(static_cast<float>(maxCopyNum));
    }
    StartCopyBatch();
}

bool CHotUpdateManager::ReadPackageManifest() {
    try {
        filesNeedToCopy = ReadAllLines(ReadWholeFile(dataPath + "files.txt"));
    } catch (const fs::filesystem_error& e) {
        Log::Error(std::string("Pelko package files.txt unreadable : ") + e.what());
        return false;
    }
    if (filesNeedToCopy.empty()) {
        Log::Error("Pelko package files.txt is empty");
        return false;
    }
    return true;
}

void CHotUpdateManager::StartCopyBatch() {
    const int end = std::min(curCopyNum + copyStep, maxCopyNum);
    for (int i = curCopyNum; i < end; ++i) {
        StartRoutine(CopyOne(i));
    }
}

engine::Routine CHotUpdateManager::CopyOne(int index) {
    const std::string path(ManifestLinePath(filesNeedToCopy[static_cast<std::size_t>(index)]));
    if (!IsSafeResourcePath(path)) {
        Log::Error("Pelko copy refused, path outside the data directory: " + path);
        co_await engine::EndOfFrame();
        CountCopied();
        co_return;
    }
    const std::string source = resPath + path;
    const std::string target = dataPath + path;
    std::error_code ec;
    fs::create_directories(fs::path(target).parent_path(), ec);
    if (UsesAndroidBranch()) {
        auto request = SendGet(RequestUrl(source));
        co_await engine::WaitFor(request);
        co_await engine::EndOfFrame();
        if (request->hasError()) {
            Log::Error("Pelko copy fail " + path + " : " + request->error());
        } else {
            try {
                WriteFileAtomically(target, request->bytes(), Durability::Rename);
            } catch (const fs::filesystem_error& e) {
                Log::Error("Pelko copy fail " + path + " : " + e.what());
            }
        }
        co_await engine::EndOfFrame();
    } else {
        if (!fs::copy_file(source, target, fs::copy_options::overwrite_existing, ec)) {
            Log::Error("Pelko copy fail " + path + " : " + ec.message());
        }
        co_await engine::EndOfFrame();
    }
    CountCopied();
}

void CHotUpdateManager::CountCopied() {
    ++curCopyNum;
    if (!engine::IsNull(progressBar)) {
        progressBar->SetValue(static_cast<float>(curCopyNum));
    }
    SetProgressText(FormatMessage(
        m_Language[1], {static_cast<double>(curCopyNum), static_cast<double>(maxCopyNum)}));
    if (curCopyNum < maxCopyNum && curCopyNum % copyStep == 0) {
        StartCopyBatch();
    }
    if (curCopyNum == maxCopyNum) {
        CUMengSDK::CustomEvent("dot_12");
        Log::Error("Pelko copy Finish");
        CThinkingAnalyticsSDK::CustomEventAndDictionary("login", {{"step", std::int64_t{3}}});
        SyncFileSystem(dataPath);
        engine::Settings::SetString(kCopyMarkerKey, Application::facts().version);
        AfterExtraction();
    }
}

void CHotUpdateManager::AfterExtraction() {
    if (!AppConst::UpdateMode) {
        HandOver();
        return;
    }
    curState = HotUpdateState::HUS_检测热更新;
    StartRoutine(Check());
}

// ---- version check ----

void CHotUpdateManager::ResoveServerInfo(const std::string& info) {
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
        hotResVersionUrl = hotResUrl + "/files.txt";
        qzUpdateUrl = control.pageUrl;
    }
    Log::Error("热更新地址:" + hotResVersionUrl);
}

engine::Routine CHotUpdateManager::Check() {
    needUpdateList.clear();
    downloads_.clear();
    hotResSize = 0;
    std::string local;
    try {
        local = CFrameworkUtils::GetLocalVersion();
    } catch (const std::exception& e) {
        Log::Error(std::string("Pelko local version.txt unreadable : ") + e.what());
        HandOver();
        co_return;
    }
    serverVersionCode = local;
    const double startTime = engine::Time::realtimeSinceStartup();
    Log::Info("Pelko 开始热更新");

    auto control = SendGet(hotUpdatePath);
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
                       " server: " + serverVersionCode);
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
        localFiles = ParseLocalManifest(ReadWholeFile(dataPath + "files.txt"));
    } catch (const std::exception& e) {
        Log::Error(std::string("Pelko local files.txt unusable : ") + e.what());
        HandOver();
        co_return;
    }
    auto manifest = SendGet(hotResVersionUrl);
    co_await engine::WaitFor(manifest);
    bool manifestRead = false;
    if (manifest->hasError()) {
        Log::Error(hotResVersionUrl + " : " + manifest->error());
    } else {
        serverFileInfos = SplitLines(manifest->text());
        try {
            const DownloadSelection selection =
                SelectDownloads(localFiles, ParseServerManifest(serverFileInfos));
            for (const ManifestEntry& entry : selection.files) {
                Log::Info(entry.path);
                needUpdateList.push_back(entry.path);
            }
            downloads_ = selection.files;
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
            CommitWorkingCopies();
        }
        HandOver();
        co_return;
    }
    co_await engine::NextFrame();
}

// ---- downloads ----

void CHotUpdateManager::StartDownload() {
    SendStep("dot_15", 6);
    curState = HotUpdateState::HUS_正在热更新;
    curHotUpdateNum = 0;
    maxHotUpdateNum = static_cast<int>(needUpdateList.size());
    shownProgress_ = 0.0;
    StartRoutine(Download(0));
}

std::string CHotUpdateManager::VerifyDownload(const ManifestEntry& entry,
                                              const std::vector<std::uint8_t>& bytes) const {
    if (bytes.size() != entry.size) {
        return "Pelko download size mismatch " + entry.path + " : " + std::to_string(bytes.size()) +
               " bytes, expected " + std::to_string(entry.size);
    }
    if (IsMd5Digest(entry.digest)) {
        std::string digest = entry.digest;
        std::transform(digest.begin(), digest.end(), digest.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        const std::string actual =
            Md5Hex(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
        if (actual != digest) {
            return "Pelko download md5 mismatch " + entry.path + " : " + actual + ", expected " +
                   digest;
        }
    }
    return {};
}

engine::Routine CHotUpdateManager::Download(int start) {
    for (auto i = static_cast<std::size_t>(start); i < downloads_.size(); ++i) {
        const ManifestEntry& entry = downloads_[i];
        auto request = SendGet(hotResUrl + "/" + entry.path);
        Log::Info(entry.path);
        co_await engine::WaitFor(request);
        std::string error = request->error();
        if (error.empty()) {
            error = VerifyDownload(entry, request->bytes());
        }
        if (error.empty()) {
            try {
                WriteFileAtomically(dataPath + entry.path, request->bytes(), Durability::Rename);
            } catch (const fs::filesystem_error& e) {
                error = e.what();
            }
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
    const bool bar = !engine::IsNull(progressBar);
    if (bar) {
        progressBar->SetMinValue(0.0f);
        progressBar->SetMaxValue(static_cast<float>(maxHotUpdateNum));
    }
    // The animation runs in double precision: at high frame rates a frame's step is below a
    // float's resolution near the maximum and the bar would stop short of it.
    const double done = curHotUpdateNum;
    if (shownProgress_ < done) {
        const double speed = std::max(8.0, 8.0 * (done - shownProgress_));
        // Never past the files that have arrived: a long frame must not finish the update
        // while the last file is still on its way.
        shownProgress_ = std::min(shownProgress_ + engine::Time::deltaTime() * speed, done);
        if (bar) {
            progressBar->SetValue(static_cast<float>(shownProgress_));
        }
    }
    const double value = shownProgress_;
    const double total = static_cast<double>(hotResSize) / 1024.0 / 1024.0;
    SetProgressText(FormatMessage(m_Language[4],
                                  {value / static_cast<double>(maxHotUpdateNum) * total, total}));
    if (value >= maxHotUpdateNum && curHotUpdateNum == maxHotUpdateNum) {
        if (CommitWorkingCopies()) {
            SendStep("dot_16", 7);
            HandOver();
        }
    }
}

bool CHotUpdateManager::CommitWorkingCopies() {
    std::string manifest;
    for (const std::string& line : serverFileInfos) {
        if (!line.empty()) {
            manifest += line + "\n";
        }
    }
    try {
        // Every downloaded file reaches the disk before the manifest that names it.
        SyncFileSystem(dataPath);
        WriteFileAtomically(dataPath + "files.txt", manifest);
        WriteFileAtomically(dataPath + "version.txt", serverVersionCode);
    } catch (const fs::filesystem_error& e) {
        Log::Error(std::string("Pelko write working copies fail : ") + e.what());
        OpenPopPanel(1);
        return false;
    }
    return true;
}

// ---- per-frame step, panels, hand-over ----

void CHotUpdateManager::Update() {
    switch (curState) {
        case HotUpdateState::HUS_检测热更新:
            if (!engine::IsNull(progressBar)) {
                progressBar->SetMinValue(0.0f);
                progressBar->SetMaxValue(1.0f);
                progressBar->SetValue(0.0f);
            }
            SetProgressText(m_Language[3]);
            timer += engine::Time::deltaTime();
            if (timer >= 5.0f) {
                if (curAttempts >= hotUpdateTimeout) {
                    isBreakHotupdate = true;
                    HandOver();
                } else {
                    timer = 0.0f;
                    ++curAttempts;
                }
            }
            break;
        case HotUpdateState::HUS_正在热更新:
            DownloadStep();
            break;
        default:
            break;
    }
}

void CHotUpdateManager::OpenPopPanel(int type) {
    if (type != 1 && type != 2) {
        return;
    }
    if (type == 1) {
        SendStep("dot_17", 8);
    }
    if (engine::IsNull(popPanel_btn1)) {
        return;
    }
    popPanel_btn1->onClick().RemoveAllListeners();
    if (type == 1) {
        popPanel_btn1->onClick().AddListener([this] {
            if (!engine::IsNull(popPanel_root)) {
                popPanel_root->SetActive(false);
            }
            curState = HotUpdateState::HUS_正在热更新;
            StartRoutine(Download(curHotUpdateNum));
        });
    } else {
        popPanel_btn1->onClick().AddListener([this] { Application::OpenURL(qzUpdateUrl); });
    }
    if (!engine::IsNull(popPanel_root)) {
        popPanel_root->SetActive(true);
    }
    if (!engine::IsNull(popPanel_content)) {
        popPanel_content->SetText(m_Language[type == 1 ? 5 : 6]);
    }
    popPanel_btn1->sceneObject().SetActive(true);
}

void CHotUpdateManager::HandOver() {
    curState = HotUpdateState::HUS_热更完毕;
    if (!engine::IsNull(progressBar)) {
        progressBar->sceneObject().SetActive(false);
    }
    SetProgressText(m_Language[2]);
    if (!engine::IsNull(AppObject)) {
        AppObject->SetActive(true);
    }
    sceneObject().SetActive(false);
}

}  // namespace vantrel
