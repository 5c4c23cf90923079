// The lock that tells two processes opening the same project apart: one holder per project
// path, files closed to others, and no folder or link that someone else could have placed.
#include <filesystem>
#include <random>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "core/project/ProjectInstanceLock.h"

namespace
{
class ProjectInstanceLockTest : public ::testing::Test
{
protected:
    ProjectInstanceLockTest()
    {
        std::random_device random;
        m_folder = (std::filesystem::temp_directory_path() / ("instance-lock-" + std::to_string(random()))).string();
        std::filesystem::create_directory(m_folder);
        ::chmod(m_folder.c_str(), 0700);
    }
    ~ProjectInstanceLockTest() override { std::filesystem::remove_all(m_folder); }
    std::string m_folder;
};
} // namespace

TEST_F(ProjectInstanceLockTest, OneHolderPerProjectUntilReleased)
{
    using Outcome = ProjectInstanceLock::Outcome;
    ProjectInstanceLock first;
    ProjectInstanceLock second;
    ProjectInstanceLock other;
    ASSERT_EQ(first.Acquire(L"C:\\Games\\Game.zproj", m_folder), Outcome::Acquired);
    EXPECT_EQ(second.Acquire(L"C:/Games/Game.zproj", m_folder), Outcome::HeldElsewhere) << "either separator";
    EXPECT_FALSE(second.IsHeld());
    EXPECT_EQ(other.Acquire(L"C:\\Games\\Other.zproj", m_folder), Outcome::Acquired);

    const std::string path = ProjectInstanceLock::LockFilePath(L"C:\\Games\\Game.zproj", m_folder);
    ASSERT_EQ(path.rfind(m_folder + "/", 0), 0u);
    struct stat info{};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    first.Release();
    EXPECT_EQ(second.Acquire(L"C:\\Games\\Game.zproj", m_folder), Outcome::Acquired);
}

TEST_F(ProjectInstanceLockTest, FoldersOpenToOthersAndPlantedLinksAreRefused)
{
    ProjectInstanceLock lock;
    const std::string path = ProjectInstanceLock::LockFilePath(L"C:\\Game.zproj", m_folder);
    std::filesystem::create_symlink(m_folder + "/elsewhere", path);
    EXPECT_EQ(lock.Acquire(L"C:\\Game.zproj", m_folder), ProjectInstanceLock::Outcome::Unavailable);
    EXPECT_FALSE(std::filesystem::exists(m_folder + "/elsewhere")) << "the link is not followed";

    std::filesystem::remove(path);
    ::chmod(m_folder.c_str(), 0777);
    EXPECT_TRUE(ProjectInstanceLock::LockFilePath(L"C:\\Game.zproj", m_folder).empty());
    EXPECT_EQ(lock.Acquire(L"C:\\Game.zproj", m_folder), ProjectInstanceLock::Outcome::Unavailable);
}
