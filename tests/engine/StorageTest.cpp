/*
 * Checks the behaviour that file and memory storage share, then what concerns files alone. The
 * typed tests run once for each kind and reach the storage through the base class, so both must
 * give the same answers. The file tests look at the folder itself or put obstacles in it to force
 * failures. Each test works in a scratch folder that is removed before and after it.
 */
#include "engine/platform/Storage.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/core/Log.h"

namespace {

namespace fs = std::filesystem;

/// A folder of its own for each test, removed afterwards.
class ScratchFolder {
public:
    // The process id keeps test processes running side by side apart. Must be constructed while a
    // test runs, because current_test_info() is null otherwise.
    ScratchFolder()
        : path_(fs::temp_directory_path() /
                ("drilltrain-storage-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
        // Clears what an aborted run may have left; a missing folder is no error for remove_all.
        fs::remove_all(path_);
    }
    ~ScratchFolder() { fs::remove_all(path_); }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

template <typename T>
class StorageKinds : public ::testing::Test {
protected:
    ScratchFolder scratch;
    // Must stay below scratch: members are initialised in order and Make() reads the scratch path.
    // On the way out the storage goes first, then its folder.
    std::unique_ptr<engine::Storage> kept = Make();

    std::unique_ptr<engine::Storage> Make() {
        if constexpr (std::is_same_v<T, engine::FileStorage>) {
            // Neither level exists yet, so the first successful Write also shows that missing
            // folders are created.
            return std::make_unique<engine::FileStorage>(scratch.path() / "nested" / "game");
        } else {
            return std::make_unique<T>();
        }
    }
};

using Kinds = ::testing::Types<engine::FileStorage, engine::MemoryStorage>;
TYPED_TEST_SUITE(StorageKinds, Kinds);

TYPED_TEST(StorageKinds, ReadsBackWhatWasWrittenAndReplacesItWhole) {
    engine::Storage& storage = *this->kept;
    EXPECT_FALSE(storage.Read("save.json").has_value());
    EXPECT_FALSE(storage.Has("save.json"));

    ASSERT_TRUE(storage.Write("save.json", "a long first text"));
    EXPECT_EQ(storage.Read("save.json"), "a long first text");
    // Shorter than the first text, so a leftover tail of the old one would be noticed.
    ASSERT_TRUE(storage.Write("save.json", "short"));
    EXPECT_EQ(storage.Read("save.json"), "short");
    ASSERT_TRUE(storage.Write("empty.json", ""));
    // An empty text is a value of its own, distinct from the nullopt of a missing name.
    EXPECT_EQ(storage.Read("empty.json"), "");
    EXPECT_TRUE(storage.Has("empty.json"));
}

TYPED_TEST(StorageKinds, MovesATextAsideReplacingWhatStoodThere) {
    engine::Storage& storage = *this->kept;
    ASSERT_TRUE(storage.Write("save.json.bad", "older broken"));
    ASSERT_TRUE(storage.Write("save.json", "broken"));

    EXPECT_TRUE(storage.MoveAside("save.json", "save.json.bad"));
    EXPECT_FALSE(storage.Has("save.json"));
    EXPECT_EQ(storage.Read("save.json.bad"), "broken");
    EXPECT_FALSE(storage.MoveAside("save.json", "save.json.bad")) << "nothing left to move";
}

TYPED_TEST(StorageKinds, RefusesNamesThatAreNotPlainFileNames) {
    engine::Storage& storage = *this->kept;
    for (const char* name :
         {"", "../save.json", "/tmp/save.json", "a/b", ".hidden", "a b", "save.json\n"}) {
        // Emptied for each name, so the message found below belongs to this name and not to an
        // earlier one.
        engine::Debug::Clear();
        EXPECT_FALSE(storage.Write(name, "x")) << name;
        EXPECT_FALSE(storage.Read(name).has_value()) << name;
        EXPECT_TRUE(engine::Debug::Contains("Refused a storage name")) << name;
    }
    EXPECT_FALSE(storage.MoveAside("missing.json", "../outside"));
}

TEST(FileStorage, WritesIntoItsFolderAndLeavesNoTemporaryFile) {
    ScratchFolder scratch;
    engine::FileStorage storage(scratch.path() / "game");
    ASSERT_TRUE(storage.Write("settings.json", "{}"));

    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(scratch.path() / "game")) {
        names.push_back(entry.path().filename().string());
    }
    // A temporary file left behind would appear as a second name.
    EXPECT_EQ(names, std::vector<std::string>{"settings.json"});
}

TEST(FileStorage, AFailedWriteKeepsTheOldTextAndSaysSo) {
    ScratchFolder scratch;
    engine::FileStorage storage(scratch.path());
    ASSERT_TRUE(storage.Write("save.json", "kept"));
    // A folder where the temporary file must go makes the write fail before the rename.
    fs::create_directories(scratch.path() / "save.json.tmp" / "blocker");

    engine::Debug::Clear();
    EXPECT_FALSE(storage.Write("save.json", "lost"));
    EXPECT_TRUE(engine::Debug::Contains("Could not write"));
    EXPECT_EQ(storage.Read("save.json"), "kept");
}

TEST(FileStorage, AFolderThatCannotBeMadeFailsTheWrite) {
    ScratchFolder scratch;
    fs::create_directories(scratch.path());
    // The stream is a temporary and closes at the end of the statement. A plain file now stands
    // where a parent folder is needed, so the folder cannot be created.
    std::ofstream(scratch.path() / "file") << "not a folder";
    engine::FileStorage storage(scratch.path() / "file" / "game");

    EXPECT_FALSE(storage.Write("save.json", "x"));
    EXPECT_FALSE(storage.Read("save.json").has_value());
}

}  // namespace
