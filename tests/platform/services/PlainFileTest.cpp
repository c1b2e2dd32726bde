/*
 * Checks how files are read, written and set aside when they are not what they should be: FIFOs,
 * devices, links, damaged contents, wrong passwords or no descriptor to open them with. Each test
 * puts such a file into its own folder and goes through SaveFile, Settings, Device or the plain
 * file functions. It then looks at what is left on disk and at the reports waiting for the user.
 * Taking those reports empties their list, so tests take them before the step they want to
 * observe.
 */
#include "ServiceTest.h"
#include "platform/Settings.h"
#include "platform/device/Device.h"
#include "platform/storage/DamagedFile.h"
#include "platform/storage/PrivateFile.h"
#include "platform/storage/SaveFile.h"
#include "support/OddFiles.h"

#include <QCryptographicHash>
#include <QDir>

#include <functional>

#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

namespace zelmora {
namespace {

class PlainFiles : public ServiceTest {
protected:
    // The list outlives a single test, so reports left by an earlier one are dropped here.
    PlainFiles() { takeUnusableFilesToTell(); }

    const QString path = folder.filePath("file");

    /// What the folder holds, each name with what it is and, for a plain file, a hash of what it holds: a read or
    /// write that changes nothing leaves this as it was.
    QStringList snapshot() const
    {
        QStringList entries;
        // QDir::System is needed for FIFOs, sockets, devices and links that lead nowhere, which
        // would otherwise be left out of the listing.
        for (const QFileInfo& entry :
             QDir(folder.path()).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden)) {
            // lstat tells about the name itself, where stat would follow a link and describe its
            // target.
            struct stat named {};
            ::lstat(QFile::encodeName(entry.filePath()).constData(), &named);
            QString line = entry.fileName() + ' ' + QString::number(named.st_mode, 8);
            if (S_ISLNK(named.st_mode))
                line += " -> " + entry.symLinkTarget();
            else if (S_ISREG(named.st_mode))
                line += ' ' + QCryptographicHash::hash(readFile(entry.filePath()), QCryptographicHash::Sha1).toHex();
            entries += line;
        }
        return entries;
    }
};

/// The kinds of name that are not a plain file, each made at the path in the test's own folder. A device is made
/// there too, never used from the system's; it answers false where devices cannot be made.
struct OddKind {
    const char* name;
    // Makes the odd file at the path; the folder is where a link's target or partner can go. On
    // false the kind is passed over, not failed.
    std::function<bool(const QString& path, const QString& folder)> make;
};

const OddKind kOddKinds[] = {
    {"a FIFO", [](const QString& path, const QString&) { return ::mkfifo(QFile::encodeName(path), 0600) == 0; }},
    {"a device", [](const QString& path, const QString&) { return makeDevice(path); }},
    {"a link to a device",
     [](const QString& path, const QString& folder) {
         return makeDevice(folder + "/device") && QFile::link(folder + "/device", path);
     }},
    {"a link to a FIFO",
     [](const QString& path, const QString& folder) {
         return ::mkfifo(QFile::encodeName(folder + "/fifo"), 0600) == 0 && QFile::link(folder + "/fifo", path);
     }},
    {"a socket", [](const QString& path, const QString&) { return makeSocket(path); }},
    {"a folder", [](const QString& path, const QString&) { return QDir().mkdir(path); }},
    {"a loop of links",
     [](const QString& path, const QString& folder) {
         // The two links point at each other, so following either never reaches a file.
         return QFile::link(path, folder + "/other") && QFile::link(folder + "/other", path);
     }},
    {"a link that leads nowhere",
     [](const QString& path, const QString& folder) { return QFile::link(folder + "/nowhere/file", path); }},
};

TEST_F(PlainFiles, WhatIsNotAPlainFileIsNeitherReadNorWrittenThroughNorSetAsideAndIsToldOnce)
{
    for (const OddKind& kind : kOddKinds) {
        SCOPED_TRACE(kind.name);
        const QString at = folder.filePath(kind.name).replace(' ', '-');
        // Each kind gets a folder of its own, since several of them make helpers beside the file.
        const QString subfolder = at + "-made";
        ASSERT_TRUE(QDir().mkdir(subfolder));
        const QString file = subfolder + "/file";
        if (!kind.make(file, subfolder)) {
            std::cout << "cannot make " << kind.name << " here: " << std::strerror(errno) << '\n';
            continue;
        }
        const QStringList before = snapshot();
        EXPECT_EQ(readPlainFile(file, 1 << 20).status, FileRead::Status::NotAPlainFile);
        EXPECT_TRUE(oddKindOf(file).has_value());
        EXPECT_FALSE(isUsableFile(file));

        SaveFile saved(file, "password");
        EXPECT_FALSE(saved.has("user"));
        EXPECT_FALSE(saved.save("user", "nickname"));
        EXPECT_FALSE(writePrivateFile(file, "nickname"));
        EXPECT_EQ(snapshot(), before) << "nothing is set aside, made or replaced";

        const std::vector<UnusableFile> told = takeUnusableFilesToTell();
        // The calls above met the same path several times, yet one report is due.
        ASSERT_EQ(told.size(), 1);
        EXPECT_EQ(told[0].path, file);
        EXPECT_EQ(told[0].why, Unusable::NotAPlainFile);
        // The list was emptied above, but the path is still remembered, even for a new SaveFile
        // object.
        SaveFile(file).has("user");
        EXPECT_FALSE(hasUnusableFilesToTell()) << "a file read again is not told again in the same run";
    }
}

TEST_F(PlainFiles, AReadStopsAtItsCapByTheBytesReadAndALinkToAPlainFileIsRead)
{
    writeFile(path, QByteArray(100, 'x'));
    // The file has 100 bytes: a cap of exactly that lets it through, 99 does not, and 0 means
    // nothing may be read rather than no limit.
    const std::pair<qint64, FileRead::Status> caps[] = {
        {100, FileRead::Status::Read}, {99, FileRead::Status::TooLarge}, {0, FileRead::Status::TooLarge}};
    for (const auto& [cap, status] : caps)
        EXPECT_EQ(readPlainFile(path, cap).status, status) << cap;
    EXPECT_EQ(readPlainFile(path, 100).contents, QByteArray(100, 'x'));
    EXPECT_EQ(readPlainFile(folder.filePath("absent"), 100).status, FileRead::Status::Absent);

    // A file of the kernel's tells a size of 0 and yet holds more.
    const QString reported = folder.filePath("reported");
    ASSERT_TRUE(QFile::link("/proc/self/maps", reported));
    // With a reported size of 0, a check of the size before reading would let this file pass any
    // cap.
    ASSERT_EQ(QFileInfo(reported).size(), 0);
    const FileRead read = readPlainFile(reported, 16);
    EXPECT_EQ(read.status, FileRead::Status::TooLarge);
    // One byte beyond the cap of 16 is enough to know that the file is too large.
    EXPECT_LE(read.contents.size(), 17);

    const QString link = folder.filePath("link");
    ASSERT_TRUE(QFile::link(path, link));
    EXPECT_EQ(readPlainFile(link, 100).contents, QByteArray(100, 'x'));
    EXPECT_TRUE(isUsableFile(link));
}

TEST_F(PlainFiles, ADamagedFileThatIsALinkIsSetAsideAsTheLinkAndWhatItLeadsToIsLeftAsItIs)
{
    const QString elsewhere = folder.filePath("elsewhere");
    writeFile(elsewhere, "{\"user\":");
    // The right for others to read is there to be lost: changing permissions by the link's name
    // would follow it and change the target.
    ASSERT_TRUE(QFile::setPermissions(elsewhere, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther));
    ASSERT_TRUE(QFile::link(elsewhere, path));
    // A dangling link already holds the first copy's name, which is not taken over.
    ASSERT_TRUE(QFile::link(folder.filePath("nowhere"), path + ".damaged"));

    // The read meets JSON that is cut off and renames the link, not its target. The name ending in
    // .damaged is taken, so the next number is used.
    EXPECT_FALSE(SaveFile(path).has("user"));
    EXPECT_EQ(QFileInfo(path + ".damaged.2").symLinkTarget(), elsewhere);
    EXPECT_EQ(QFileInfo(path + ".damaged").symLinkTarget(), folder.filePath("nowhere"));
    EXPECT_EQ(readFile(elsewhere), "{\"user\":");
    EXPECT_TRUE(QFile::permissions(elsewhere) & QFile::ReadOther) << "the rights of what lies outside are its own";
    // exists() follows links and is false for one that leads nowhere, so the link itself is asked
    // about too.
    EXPECT_FALSE(QFileInfo::exists(path) || QFileInfo(path).isSymLink());

    ASSERT_TRUE(SaveFile(path).save("user", "again"));
    EXPECT_FALSE(QFileInfo(path).isSymLink()) << "a new file takes the name";
    EXPECT_EQ(readFile(elsewhere), "{\"user\":");
}

TEST_F(PlainFiles, AKeptCopyIsMadeBesideAnEarlierOneThatIsNotAPlainFileWithoutReadingIt)
{
    writeFile(path, R"({"sets":[1,"x"]})");
    ASSERT_EQ(::mkfifo(QFile::encodeName(path + ".damaged").constData(), 0600), 0);
    // The FIFO holds the first name, so the copy gets the second. Opening the FIFO to compare it
    // with the file would wait for a writer.
    EXPECT_EQ(keepCopyOfDamagedFile(path), path + ".damaged.2");
    EXPECT_EQ(readFile(path + ".damaged.2"), R"({"sets":[1,"x"]})");
    EXPECT_EQ(keepCopyOfDamagedFile(path), std::nullopt) << "the last copy holds it already";
    EXPECT_TRUE(oddKindOf(path + ".damaged").has_value());
}

TEST_F(PlainFiles, AFileThatCannotBeOpenedNowIsLeftAsItIsAndReadOnceItCan)
{
    ASSERT_TRUE(SaveFile(path, "password").save("workout", "three sets"));
    const QStringList before = snapshot();
    rlimit limit{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &limit), 0);
    {
        // No descriptor to spare, as in a process that has run out of them.
        const int spare = ::dup(0);
        ASSERT_GE(spare, 0);
        ::close(spare);
        // dup() returned the lowest free descriptor, and a soft limit of that number forbids it
        // and all above. If it was 5, then 0 to 4 are in use and nothing can be opened. The hard
        // limit stays, so that the soft one can be raised again.
        const rlimit none{.rlim_cur = rlim_t(spare), .rlim_max = limit.rlim_max};
        ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &none), 0);
        SaveFile file(path, "password");
        // The answers are stored and checked only after the limit is restored, so that the checks
        // themselves do not lack a descriptor.
        const bool hasWorkout = file.has("workout");
        const bool saved = file.save("other", 1);
        ::setrlimit(RLIMIT_NOFILE, &limit);
        EXPECT_FALSE(hasWorkout);
        EXPECT_FALSE(saved) << "a change would be written over what could not be read";
    }
    EXPECT_EQ(snapshot(), before) << "not set aside";
    const std::vector<UnusableFile> told = takeUnusableFilesToTell();
    ASSERT_EQ(told.size(), 1);
    EXPECT_EQ(told[0].why, Unusable::Unreadable);
    EXPECT_THAT(complaints, testing::Contains(testing::HasSubstr("Too many open files")));
    // A new object reads the file normally, so the failure left no lasting mark on it.
    EXPECT_EQ(SaveFile(path, "password").load("workout").toString(), "three sets");
}

TEST_F(PlainFiles, AnEncryptedFileIsLeftAloneWhileThereIsNoPassword)
{
    ASSERT_TRUE(SaveFile(path, "password").save("user", "nickname"));
    const QStringList before = snapshot();
    SaveFile withoutPassword(path, "");
    EXPECT_FALSE(withoutPassword.has("user"));
    // A save that went through would replace contents which could not be read, and so lose them.
    EXPECT_FALSE(withoutPassword.save("user", "other"));
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(SaveFile(path, "password").load("user").toString(), "nickname");
}

TEST_F(PlainFiles, AFinalLineBreakIsNoPartOfTheSavePassword)
{
    for (const QByteArray& kept : {QByteArray("secret\n"), QByteArray("secret\r\n"), QByteArray("secret")}) {
        writeFile(folder.filePath("save-password"), kept);
        // The file has just been rewritten, so the settings are loaded again before they are
        // asked.
        Settings::reload();
        EXPECT_EQ(Settings::current().savePassword, "secret") << kept.toStdString();
        EXPECT_EQ(readFile(folder.filePath("save-password")), kept) << "the file is left as the user wrote it";
    }
    // Of the two breaks one goes and one stays, so a password may itself end in a line break.
    writeFile(folder.filePath("save-password"), "secret\n\n");
    Settings::reload();
    EXPECT_EQ(Settings::current().savePassword, "secret\n") << "only the last break is the editor's";
}

TEST_F(PlainFiles, APasswordThatCannotOpenItsFileIsKeptBesideTheCopy)
{
    ASSERT_TRUE(SaveFile(path, "earlier").save("user", "nickname"));
    // With true as the third argument, the password that failed is kept in a private file beside
    // the copy. Without it, as further down, only the copy is made.
    SaveFile file(path, "later", true);
    EXPECT_FALSE(file.has("user"));
    EXPECT_EQ(readFile(path + ".damaged.password"), "later");
    EXPECT_TRUE(isPrivate(path + ".damaged.password"));
    // The copy still opens with the password it was written with, so nothing in it is lost.
    EXPECT_EQ(SaveFile(path + ".damaged", "earlier").load("user").toString(), "nickname");

    // A password that is a setting of the user's is not written anywhere.
    ASSERT_TRUE(SaveFile(path, "earlier").save("user", "nickname"));
    SaveFile(path, "set by the user").has("user");
    EXPECT_TRUE(QFile::exists(path + ".damaged.2"));
    EXPECT_FALSE(QFile::exists(path + ".damaged.2.password"));
}

TEST_F(PlainFiles, ASavePasswordThatCannotBeReadIsNeverReplaced)
{
    const QString kept = folder.filePath("save-password");
    // The FIFO plays a password file that is there but cannot be read. A new password in its place
    // would leave files saved under the old one closed for good.
    ASSERT_EQ(::mkfifo(QFile::encodeName(kept), 0600), 0);
    Settings::reload();
    EXPECT_TRUE(Settings::current().savePassword.isEmpty());
    EXPECT_TRUE(oddKindOf(kept).has_value()) << "the FIFO is left in place";
}

TEST_F(PlainFiles, ADeviceIdentifierThatIsNotATextIsSetAsideAndToldBeforeANewOneIsMade)
{
    const QString device = folder.filePath("device.json");
    // Both are valid JSON with the right member, but its value is a number in one and an object in
    // the other.
    for (const QByteArray& kept :
         {QByteArray(R"({"uniqueIdentifier":12345})"), QByteArray(R"({"uniqueIdentifier":{}})")}) {
        // Without this the second round's copy would be called .damaged.2.
        QFile::remove(device + ".damaged");
        writeFile(device, kept);
        Settings::reload();
        // Drops earlier reports, so that the check below sees just the one from this round.
        takeDamagedCopiesToTell();
        const QString identifier = Device::uniqueIdentifier();
        EXPECT_FALSE(identifier.isEmpty());
        EXPECT_EQ(readFile(device + ".damaged"), kept);
        EXPECT_THAT(takeDamagedCopiesToTell(), testing::ElementsAre(device + ".damaged"));
        // The new identifier has to last: a second call must return it, not make another.
        EXPECT_EQ(Device::uniqueIdentifier(), identifier);
    }
}

TEST_F(PlainFiles, ADeviceFileThatCannotBeUsedGivesOneIdentifierForTheRun)
{
    const QString device = folder.filePath("device.json");
    // A folder under this name can be neither read nor replaced by a file, so the identifier
    // cannot be stored there, yet two calls in one run must agree.
    ASSERT_TRUE(QDir().mkdir(device));
    Settings::reload();
    const QString identifier = Device::uniqueIdentifier();
    EXPECT_FALSE(identifier.isEmpty());
    EXPECT_EQ(Device::uniqueIdentifier(), identifier);
    EXPECT_TRUE(QFileInfo(device).isDir());
}

} // namespace
} // namespace zelmora
