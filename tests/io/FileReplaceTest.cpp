// Safe file replacement: new and replaced contents, kept permission bits, and failures that leave no trace.
#include "io/FileReplace.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <dirent.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Checks replaceFileContents against a real folder. A new file gets the bytes and permissions from
// the umask, and a replaced file keeps its own permission bits. A target that cannot be written
// fails and leaves no file behind, and a write cut short by the file-size limit keeps the old
// contents and leaves no temporary file. Each test gets a fresh folder under /tmp with umask 027,
// and both are undone afterwards. The entries helper lists the folder's names sorted, so any
// leftover temporary file shows up as an extra name.
class FileReplace : public testing::Test {
  protected:
    void SetUp() override {
        char pattern[] = "/tmp/ordinax-replace-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = pattern;
        // With umask 027, a file created with mode 0666 gets 0666 & ~027 = 0640, which the first
        // test expects.
        savedMask = umask(027);
    }
    void TearDown() override {
        umask(savedMask);
        std::filesystem::remove_all(folder);
    }

    std::string path(const std::string &name) const { return folder + "/" + name; }

    std::vector<std::string> entries() const {
        std::vector<std::string> names;
        if (DIR *dir = opendir(folder.c_str())) {
            while (const dirent *entry = readdir(dir))
                if (std::string(entry->d_name) != "." && std::string(entry->d_name) != "..")
                    names.push_back(entry->d_name);
            closedir(dir);
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    static std::string contents(const std::string &file) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }

    static void write(const std::string &file, const std::string &bytes, mode_t mode) {
        std::ofstream(file, std::ios::binary) << bytes;
        chmod(file.c_str(), mode);
    }

    static mode_t permissions(const std::string &file) {
        struct stat info;
        // The mask keeps the permission and special bits. A failed stat returns 0, so a missing
        // file never matches a real mode.
        return stat(file.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
    }

    std::string folder;
    mode_t savedMask = 0;
};

} // namespace

TEST_F(FileReplace, ANewFileGetsTheBytesAndTheUmaskPermissions) {
    // The contents are empty, text, binary with NUL, CR and 0xFF (given an explicit length of 7 so
    // the NUL stays), and 1 MiB.
    const std::string cases[] = {"", "<a>1\n<b>2\n", std::string("bin\0\r\n\xFF", 7),
                                 std::string(1 << 20, 'x')};
    for (const std::string &bytes : cases) {
        const std::string target = path("new.odx");
        // Removing the previous row's file makes every row create a new one.
        unlink(target.c_str());
        ASSERT_TRUE(replaceFileContents(target, bytes)) << bytes.size() << " bytes";
        EXPECT_EQ(contents(target), bytes);
        EXPECT_EQ(permissions(target), mode_t(0640));
        EXPECT_EQ(entries(), std::vector<std::string>{"new.odx"});
    }
}

TEST_F(FileReplace, AnExistingFileIsReplacedAndKeepsItsPermissionBits) {
    const std::string target = path("settings.txt");
    // 0604 differs from the umask result of 0640, so keeping it shows the old bits were carried
    // over. The old contents are longer than the new ones, which also checks truncation.
    write(target, std::string(5000, 'o'), 0604);
    ASSERT_TRUE(replaceFileContents(target, "<short>1\n"));
    EXPECT_EQ(contents(target), "<short>1\n");
    EXPECT_EQ(permissions(target), mode_t(0604));
    EXPECT_EQ(entries(), std::vector<std::string>{"settings.txt"});
}

TEST_F(FileReplace, ATargetThatCannotBeWrittenIsRefusedWithoutATrace) {
    ASSERT_EQ(mkdir(path("folder").c_str(), 0755), 0);
    struct Case {
        std::string target, what;
    } cases[] = {
        {path("missing/name.odx"), "folder missing"},
        {path("folder"), "target is a folder"},
        {"", "empty path"},
    };
    for (const Case &c : cases) {
        EXPECT_FALSE(replaceFileContents(c.target, "<a>1\n")) << c.what;
        // Only the folder made above may remain, so no temporary file may be left behind.
        EXPECT_EQ(entries(), std::vector<std::string>{"folder"}) << c.what;
    }
}

// The file-size limit makes the write fail part way; it is set in a child so no other test sees it.
TEST_F(FileReplace, AFailingWriteKeepsTheOldFileAndRemovesTheTemporaryOne) {
    const std::string target = path("data.odx");
    const std::string old = "<old>1\n<kept>2\n";
    write(target, old, 0644);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // With SIGXFSZ ignored, going over the limit makes the write fail with EFBIG instead of
        // killing the child.
        std::signal(SIGXFSZ, SIG_IGN);
        // 4096 bytes is well below the 64 KiB being written.
        const rlimit limit = {4096, 4096};
        setrlimit(RLIMIT_FSIZE, &limit);
        // _exit skips the copied test framework's exit handlers. Exit code 0 means the call
        // reported the failure.
        _exit(replaceFileContents(target, std::string(64 * 1024, 'n')) ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // A death by signal would mean the limit ended the child before replaceFileContents could
    // report.
    ASSERT_TRUE(WIFEXITED(status)) << "child ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the write over the size limit was reported as done";
    EXPECT_EQ(contents(target), old);
    EXPECT_EQ(permissions(target), mode_t(0644));
    EXPECT_EQ(entries(), std::vector<std::string>{"data.odx"});
}
