/*
 * Tests whole-file reading and writing, background fetches, and the Application calls for folders
 * and links. A write goes to a temporary file that is then renamed over the target, so a failure
 * leaves the old contents in place. Fetches finish in a later frame, and the tests wait for them
 * either in a coroutine or by stepping and polling. Files are kept inside the fixture's temporary
 * folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/Application.h"
#include "engine/Behaviour.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "tests/support/EngineTest.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

class StorageTest : public testsupport::EngineTest {
protected:
    std::string PathOf(const std::string& name) const { return (tempDir() / name).string(); }
    // Looks for ".tmp" anywhere in the name, and in this folder alone, not in those below it.
    int TemporariesIn(const fs::path& dir) const {
        int n = 0;
        for (auto& e : fs::directory_iterator(dir))
            if (e.path().filename().string().find(".tmp") != std::string::npos) ++n;
        return n;
    }
};

class Fetcher : public Behaviour {
public:
    bool done = false;
    int doneFrame = -1;
    FetchOperation result;

    // The path is taken by value so the coroutine owns its copy; a caller may pass a temporary
    // string that is gone before the fetch completes.
    Routine Read(std::string path) {
        auto r = co_await Files::Fetch(path);
        result = r;
        done = true;
        doneFrame = Time::frameCount;
    }
};

TEST_F(StorageTest, WholeFileRoundTripIsByteExact) {
    // The explicit length of 6 is needed: without it the string would end at the embedded zero,
    // after "a".
    std::string data("a\0b\r\n\xff", 6);
    std::string path = PathOf("sub/dir/file.dat");
    // The folders sub/dir do not exist yet, so the write has to create them.
    ASSERT_TRUE(Files::WriteAllAtomic(path, data));
    EXPECT_TRUE(Files::Exists(path));
    EXPECT_EQ(Files::ReadAll(path), data);
    EXPECT_TRUE(Files::Delete(path));
    EXPECT_FALSE(Files::Exists(path));
    EXPECT_FALSE(Files::ReadAll(path).has_value());
    // Deleting a file that is already gone counts as success, while reading a folder as a file
    // gives no value.
    EXPECT_TRUE(Files::Delete(path));
    EXPECT_FALSE(Files::ReadAll(tempDir().string()).has_value());
}

TEST_F(StorageTest, FailureBeforeRenameKeepsTheOldFileWhole) {
    std::string path = PathOf("save.dat");
    ASSERT_TRUE(Files::WriteAllAtomic(path, "old contents"));
    std::string faultedPath;
    // The hook receives the final path, not the temporary one, and returning true makes the write
    // fail at that point. It refers to a local variable, so it is removed before the test ends.
    Files::SetFaultBeforeRename([&](const std::string& p) {
        faultedPath = p;
        return true;
    });
    EXPECT_FALSE(Files::WriteAllAtomic(path, "new contents that never land"));
    EXPECT_EQ(faultedPath, path);
    EXPECT_EQ(Files::ReadAll(path), "old contents");
    // The failed write also cleans up its temporary file.
    EXPECT_EQ(TemporariesIn(tempDir()), 0);
    EXPECT_TRUE(Log::Contains("the old file is kept"));

    Files::SetFaultBeforeRename(nullptr);
    EXPECT_TRUE(Files::WriteAllAtomic(path, "new"));
    EXPECT_EQ(Files::ReadAll(path), "new");
}

TEST_F(StorageTest, FetchCompletesOnALaterFrame) {
    std::string path = PathOf("table.dat");
    ASSERT_TRUE(Files::WriteAllAtomic(path, "rows"));
    auto* f = GameObject::Create("f")->AddComponent<Fetcher>();
    auto* missing = GameObject::Create("m")->AddComponent<Fetcher>();
    Step();
    // Taken after a step and just before both fetches start, so a larger doneFrame proves that
    // they did not finish in the starting frame.
    int startFrame = Time::frameCount;
    f->StartCoroutine(f->Read(path));
    missing->StartCoroutine(missing->Read(PathOf("absent.dat")));
    EXPECT_FALSE(f->done);
    Step();
    ASSERT_TRUE(f->done);
    EXPECT_GT(f->doneFrame, startFrame);
    EXPECT_FALSE(f->result.failed());
    EXPECT_EQ(f->result.bytes(), "rows");

    // A failed fetch still resumes the waiting coroutine; the failure is seen in the result, as an
    // error text and empty bytes.
    ASSERT_TRUE(missing->done);
    EXPECT_TRUE(missing->result.failed());
    EXPECT_FALSE(missing->result.error().empty());
    EXPECT_TRUE(missing->result.bytes().empty());
}

TEST_F(StorageTest, FetchAcceptsAFileUrl) {
    std::string path = PathOf("x.txt");
    ASSERT_TRUE(Files::WriteAllAtomic(path, "x"));
    auto op = Files::Fetch("file://" + path);
    EXPECT_FALSE(op.IsDone());
    Step();
    ASSERT_TRUE(op.IsDone());
    EXPECT_EQ(op.bytes(), "x");
}

TEST_F(StorageTest, FoldersComeFromCommandLineThenEnvironmentThenDefault) {
    EXPECT_EQ(Application::persistentDataPath(), (tempDir() / "persistent").string());
    // Options work both as two arguments (--data) and joined by "=" (--save-dir), and the
    // unrelated --frames pair between them does not disturb either.
    const char* argv[] = {"survival", "--data", "/opt/data", "--frames", "3", "--save-dir=/tmp/saves"};
    Application::ParseCommandLine(6, argv);
    EXPECT_EQ(Application::streamingAssetsPath(), "/opt/data");
    EXPECT_EQ(Application::persistentDataPath(), "/tmp/saves");
}

TEST_F(StorageTest, OpenURLIsLoggedAndNotLaunchedHeadless) {
    Application::OpenURL("mailto:feedback@example.com");
    // The address goes to the log and to a list the test can read, and Reset empties that list.
    EXPECT_TRUE(Log::Contains("mailto:feedback@example.com"));
    ASSERT_EQ(Application::openedURLs().size(), 1u);
    engine().Reset();
    EXPECT_TRUE(Application::openedURLs().empty());
}

}  // namespace
