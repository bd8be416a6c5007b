// The Java side stand-in: configured answers, journal lines, and messages delivered to
// components on the main thread (also when sent from other threads).
#include "platform/native/JavaSide.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/native/Journal.h"
#include "support/TempDir.h"
#include "support/TestEngine.h"

namespace vantrel::native {
namespace {

using ::testing::ElementsAre;

// Receives every message and notes "method(arg)@frame".
struct Listener : engine::Component {
    std::vector<std::string> got;
    bool ReceiveMessage(std::string_view method, std::string_view arg) override {
        // Returning false tells the sender that this component does not handle the message;
        // nothing is noted in got.
        if (method == "Ignored") {
            return false;
        }
        // The frame is taken at delivery, not at sending, so the tests can check delays exactly.
        got.push_back(std::string(method) + "(" + std::string(arg) + ")@" +
                      std::to_string(engine::Engine::Instance().frameCount()));
        return true;
    }
};

// The journal is shared by the whole process, so it is emptied on both sides of each test; line
// counts and exact line lists depend on that. Each test starts with one active scene object,
// SDKManager, whose Listener records what arrives.
class JavaSideTest : public test::TestEngine {
  protected:
    void SetUp() override {
        JavaSide::Instance();  // on the main thread, before any thread sends to it
        Journal::Shared().Clear();
        sdk = engine::SceneObject::Create("SDKManager")->AddComponent<Listener>();
    }
    void TearDown() override {
        // The base class goes first, so that anything journaled while it shuts down is cleared as
        // well.
        TestEngine::TearDown();
        Journal::Shared().Clear();
    }

    engine::LogCapture log;
    std::shared_ptr<Listener> sdk;
};

constexpr const char* kActivity = "com.example.game.MainActivity";

TEST_F(JavaSideTest, CallsAreJournaledAndAnsweredFromTheConfiguration) {
    // A method key is the class and the method joined by a dot, and a * in place of the class
    // matches any class. The vendor section beside java is accepted and has no effect on these
    // calls.
    JavaSide::Instance().Configure(R"({
        "vendor": {"ads": {}},
        "java": {"methods": {
            "com.example.game.MainActivity.NativeGetUUID": {"returns": "uuid-42"},
            "*.getIPhoneNotchScreenHeight": {"returns": "0"}
        }}})");
    auto& java = JavaSide::Instance();
    EXPECT_EQ(java.CallStaticString(kActivity, "NativeGetUUID"), "uuid-42");
    EXPECT_EQ(java.CallStaticString("other.Class", "getIPhoneNotchScreenHeight"), "0");
    // A method without configuration answers with an empty string and is journaled like the
    // others.
    EXPECT_EQ(java.CallStaticString(kActivity, "unknownMethod", "x"), "");
    java.CallStatic(kActivity, "showAlertDialog", "t,m,OK,Cancel");
    java.CallStatic("com.example.zorandroidutils.ZorAndroidUtils", "SetVibrator", "");
    // A call made without an argument is journaled with null, one made with an empty string with
    // "", so the two can be told apart.
    EXPECT_THAT(
        Journal::Shared().lines(),
        ElementsAre(
            R"({"type":"java-call","class":"com.example.game.MainActivity","method":"NativeGetUUID","arg":null})",
            R"({"type":"java-call","class":"other.Class","method":"getIPhoneNotchScreenHeight","arg":null})",
            R"({"type":"java-call","class":"com.example.game.MainActivity","method":"unknownMethod","arg":"x"})",
            R"({"type":"java-call","class":"com.example.game.MainActivity","method":"showAlertDialog","arg":"t,m,OK,Cancel"})",
            R"({"type":"java-call","class":"com.example.zorandroidutils.ZorAndroidUtils","method":"SetVibrator","arg":""})"));
}

TEST_F(JavaSideTest, CallSendsConfiguredMessagesBackAfterTheirDelay) {
    // {arg} stands for the argument of the call that triggers the message. The later message is
    // listed first on purpose, to show that the delay decides the order.
    JavaSide::Instance().Configure(R"({"java": {"methods": {
        "com.example.game.MainActivity.QxGamePay": {"messages": [
            {"object": "SDKManager", "method": "PayResult", "arg": "ok|{arg}", "delay": 2},
            {"object": "SDKManager", "method": "ListenCallBack", "arg": "onPay|{arg}"}
        ]}}}})");
    Frames(1);  // frame 0
    JavaSide::Instance().CallStatic(kActivity, "QxGamePay", "gem_100");
    Frames(4);
    // The call comes after frame 0. Without a delay the message arrives in the next frame, 1; a
    // delay of 2 moves it to frame 1 + 2 = 3.
    EXPECT_THAT(sdk->got,
                ElementsAre("ListenCallBack(onPay|gem_100)@1", "PayResult(ok|gem_100)@3"));
    const auto lines = Journal::Shared().lines();
    // One line for the call and one for each message. This is an ASSERT because lines[1] is read
    // next.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(
        lines[1],
        R"({"type":"java-message","object":"SDKManager","method":"ListenCallBack","arg":"onPay|gem_100"})");
}

TEST_F(JavaSideTest, StartupMessagesArriveInTheFirstFrame) {
    // Messages directly under java belong to no method; configuring them is enough to queue them.
    JavaSide::Instance().Configure(R"({"java": {"messages": [
        {"object": "SDKManager", "method": "SetOAID", "arg": "oaid-1"}]}})");
    Frames(1);
    EXPECT_THAT(sdk->got, ElementsAre("SetOAID(oaid-1)@0"));
}

TEST_F(JavaSideTest, ConfiguredExceptionReachesTheCaller) {
    JavaSide::Instance().Configure(
        R"({"java": {"methods": {"*.NativeGetUUID": {"throws": "java.lang.SecurityException: denied"}}}})");
    // The inner catch checks the text and throws again, so that EXPECT_THROW can still check the
    // type.
    EXPECT_THROW(
        {
            try {
                JavaSide::Instance().CallStaticString(kActivity, "NativeGetUUID");
            } catch (const JavaException& e) {
                EXPECT_STREQ(e.what(), "java.lang.SecurityException: denied");
                throw;
            }
        },
        JavaException);
    EXPECT_EQ(Journal::Shared().lines().size(), 1u);  // the call happened
}

TEST_F(JavaSideTest, MalformedConfigurationIsRefusedAndTheOldOneKept) {
    JavaSide::Instance().Configure(R"({"java": {"methods": {"A.f": {"returns": "1"}}}})");
    // Besides broken JSON, these cover a root and a java section that are not objects, a key
    // without a dot, a return value that is not a string, a message without an object and a
    // negative delay.
    const char* bad[] = {
        "not json",
        "[]",
        R"({"java": []})",
        R"({"java": {"methods": {"noDot": {}}}})",
        R"({"java": {"methods": {"A.f": {"returns": 5}}}})",
        R"({"java": {"messages": [{"method": "m"}]}})",
        R"({"java": {"messages": [{"object": "o", "method": "m", "delay": -1}]}})",
    };
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        EXPECT_THROW(JavaSide::Instance().Configure(text), std::invalid_argument);
    }
    // One of the refused texts sets A.f too, so the old answer also shows that no part of a
    // refused configuration was applied.
    EXPECT_EQ(JavaSide::Instance().CallStaticString("A", "f"), "1");
}

TEST_F(JavaSideTest, UndeliverableMessagesAreLogged) {
    auto& java = JavaSide::Instance();
    java.SendMessage("Nobody", "PayResult", "x");
    java.SendMessage("SDKManager", "Ignored", "y");
    // The delay of 1 keeps this message back for the second frame, by which time SDKManager has
    // been made inactive; the other two fail in the first frame.
    java.SendMessage("SDKManager", "PayResult", "z", 1);
    Frames(1);
    sdk->sceneObject().SetActive(false);
    Frames(1);
    EXPECT_TRUE(sdk->got.empty());
    EXPECT_TRUE(log.Has("[error] native message PayResult: no active scene object named Nobody"));
    EXPECT_TRUE(log.Has("[error] native message Ignored: no component of SDKManager handles it"));
    // An inactive object is reported with the same words as one that does not exist.
    EXPECT_TRUE(
        log.Has("[error] native message PayResult: no active scene object named SDKManager"));
    // Messages are journaled even when nobody receives them.
    EXPECT_EQ(Journal::Shared().lines().size(), 3u);
}

TEST_F(JavaSideTest, MessagesFromOtherThreadsAreDeliveredOnTheMainThread) {
    struct ThreadCheck : engine::Component {
        // Set when the component is created, which happens on the test's own thread, the one that
        // later runs the frames.
        std::thread::id mainThread = std::this_thread::get_id();
        int count = 0;
        bool offMain = false;
        bool ReceiveMessage(std::string_view, std::string_view) override {
            // Once set, offMain stays set, so a single delivery on a wrong thread among the 200 is
            // enough to fail the test.
            offMain = offMain || std::this_thread::get_id() != mainThread;
            ++count;
            return true;
        }
    };
    auto check = engine::SceneObject::Create("Receiver")->AddComponent<ThreadCheck>();
    std::vector<std::thread> senders;
    // Four threads sending 50 messages each make the 200 expected below.
    for (int t = 0; t < 4; ++t) {
        senders.emplace_back([] {
            for (int i = 0; i < 50; ++i) {
                JavaSide::Instance().SendMessage("Receiver", "Tick", std::to_string(i));
            }
        });
    }
    // All senders must finish before the frame runs; then every message is already queued and one
    // frame has to deliver them all.
    for (auto& s : senders) {
        s.join();
    }
    Frames(1);
    EXPECT_EQ(check->count, 200);
    EXPECT_FALSE(check->offMain);
    EXPECT_EQ(JavaSide::Instance().pendingMessages(), 0u);
}

TEST_F(JavaSideTest, JournalFileGetsOneObjectPerLine) {
    const vantrel::test::TempDir dir("journal");
    // A journal of an earlier run is replaced, not continued.
    const auto path = dir.Write("journal.jsonl", "{\"type\":\"from an earlier run\"}\n");
    ASSERT_TRUE(Journal::Shared().Open(path.string()));
    // The quote and the line break in the argument must be written as JSON escapes, since a raw
    // line break would split the object over two lines. The Chinese characters stay as they are.
    JavaSide::Instance().CallStatic(kActivity, "UmCustomEvent", "名字\"\n");
    Journal::Shared().WriteLine(R"({"type":"vendor-call","sdk":"ads"})");
    // The file is read while the journal still has it open, so lines must reach it as they are
    // written, not only on closing.
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    EXPECT_THAT(
        lines,
        ElementsAre(
            R"({"type":"java-call","class":"com.example.game.MainActivity","method":"UmCustomEvent","arg":"名字\"\n"})",
            R"({"type":"vendor-call","sdk":"ads"})"));
}

}  // namespace
}  // namespace vantrel::native
