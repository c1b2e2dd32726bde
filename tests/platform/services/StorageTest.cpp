/*
 * Checks that preferences, save files and the SQL database keep what they are given, and that
 * damage, a full disk, a failed statement or a lock is reported without losing older data. Most
 * tests write through one object and read through another, or read the raw bytes, so that a value
 * held in memory cannot pass for a stored one. All of them work on one path inside the fixture's
 * temporary folder.
 */
#include "ServiceTest.h"
#include "platform/Failure.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/SqlDatabase.h"

#include <QDir>

#include <csignal>

#include <sys/resource.h>

namespace zelmora {
namespace {

class Storage : public ServiceTest {
protected:
    // The base class is built first, so the folder exists by the time this is set.
    const QString path = folder.filePath("file");
};

/// While it lives, no file of the process may grow past a size, as though the disk had no room for more.
class DiskRoom {
public:
    // By default the signal SIGXFSZ ends a process that writes past the limit. Ignoring it makes
    // the write fail with an error instead, which the code under test can then report.
    explicit DiskRoom(rlim_t bytes) : m_signal(std::signal(SIGXFSZ, SIG_IGN))
    {
        getrlimit(RLIMIT_FSIZE, &m_limit);
        // Only the soft limit is lowered. The hard one stays, because a process without privileges
        // could not raise it again in the destructor.
        const rlimit room{.rlim_cur = bytes, .rlim_max = m_limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &room);
    }
    ~DiskRoom()
    {
        // The limit goes back before the signal's handler, so at no moment does the low limit meet
        // the default action.
        setrlimit(RLIMIT_FSIZE, &m_limit);
        std::signal(SIGXFSZ, m_signal);
    }
    // A copy would restore the limit and the handler a second time.
    Q_DISABLE_COPY_MOVE(DiskRoom)

private:
    rlimit m_limit{};
    void (*m_signal)(int);
};

TEST_F(Storage, PreferencesOutliveTheirInstanceAndFallBackWhenAbsent)
{
    Preferences(path).setInt("10003", 90);
    // An empty string counts as a stored value, so the fallback must not replace it below.
    Preferences(path).setString("country", "");
    const Preferences preferences(path);
    EXPECT_EQ(preferences.getInt("10003", 30), 90);
    EXPECT_EQ(preferences.getInt("10004", 30), 30);
    EXPECT_EQ(preferences.getString("country", "unkown"), "");
}

TEST_F(Storage, AnEncryptedFileKeepsItsValuesAndShowsNoneOfThem)
{
    // This is 2^53 + 1, the first whole number that a double cannot hold. Passing through a double
    // would turn it into 9007199254740992.
    constexpr qint64 kLargeId = 9007199254740993;
    SaveFile file(path, "password");
    ASSERT_TRUE(file.save({{"user", "nickname"}, {"id", kLargeId}, {"gone", 1}}));
    // A key that is absent does not make the removal fail.
    ASSERT_TRUE(file.remove({"gone", "never there"}));
    const QByteArray stored = readFile(path);
    EXPECT_FALSE(stored.contains("nickname"));
    EXPECT_TRUE(isPrivate(path));

    const SaveFile reopened(path, "password");
    EXPECT_EQ(reopened.load("user").toString(), "nickname");
    EXPECT_EQ(reopened.load("id").toInteger(), kLargeId);
    EXPECT_FALSE(reopened.has("gone"));

    // The values are the same as before, so the bytes can differ only through the encryption
    // itself.
    file.save("user", "nickname");
    EXPECT_NE(readFile(path), stored) << "a nonce was used twice";
}

TEST_F(Storage, ADamagedFileIsLoggedSetAsideBesideTheEarlierCopiesAndTreatedAsAbsent)
{
    SaveFile(path, "password").save("user", "nickname");
    const QByteArray whole = readFile(path);
    QByteArray altered = whole;
    altered[38] = altered[38] ^ 1; // Within the nickname, so that only the tag can tell.

    // Each case is a file's contents and the password to open it with; the last two have none and
    // are read as plain JSON. Spaces after a JSON value are legal, so the 50 MiB of them leave
    // size as the one reason to refuse.
    const std::pair<QByteArray, std::optional<QString>> cases[]{
        {whole, "wrong"},
        {whole.chopped(1), "password"},
        {whole.first(5), "password"},
        {altered, "password"},
        {"", "password"},
        {R"({"user":"nick)", std::nullopt},
        // Whole, but far larger than any the app writes.
        {R"({"user":"nickname"})" + QByteArray(50 << 20, ' '), std::nullopt}};
    std::vector<std::pair<QString, QByteArray>> copies;
    for (const auto& [contents, password] : cases) {
        complaints.clear();
        writeFile(path, contents);
        // Made readable by all, so that the private copy checked below shows that the permissions
        // were tightened.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
        SaveFile file(path, password);
        EXPECT_FALSE(file.has("user"));
        // The damage must not block the path: a new value can be saved and read at once.
        EXPECT_TRUE(file.save("user", "again"));
        EXPECT_EQ(file.load("user").toString(), "again");
        // The first copy ends in .damaged and the later ones are numbered from 2: with one copy
        // already listed the next is .damaged.2, and the seventh case gives .damaged.7.
        copies.emplace_back(path + ".damaged" + (copies.empty() ? "" : "." + QString::number(copies.size() + 1)),
                            contents);
        // All copies so far are compared in each round, so a later one that overwrote an earlier
        // one would show.
        for (const auto& [copy, copied] : copies)
            EXPECT_EQ(readFile(copy), copied) << "an earlier copy is kept as it was";
        EXPECT_TRUE(isPrivate(copies.back().first)) << "though the damaged file was readable by all";
        // One line for each damaged file, although it was queried, saved and loaded.
        EXPECT_EQ(complaints.size(), 1);
    }
}

TEST_F(Storage, AWriteSweepsAwayOnlyTheCopyThatAnEarlierOneCutOffLeft)
{
    // The name that a write gives its unfinished copy, here holding JSON that was cut off.
    const QString leftover = path + ".zelmora-new";
    writeFile(leftover, "{\"user\":");
    // The user's own files beside it, some named as other programs name their temporaries.
    const QStringList theUsers{path + ".backup", path + ".old-v1",  path + ".mine!!",
                               path + ".wStjvj", path + ".zelmora", folder.filePath("other.zelmora-new")};
    for (const QString& name : theUsers)
        writeFile(name, "mine");
    ASSERT_TRUE(SaveFile(path, "password").save({{"user", "nickname"}}));
    EXPECT_FALSE(QFile::exists(leftover));
    for (const QString& name : theUsers)
        EXPECT_EQ(readFile(name), "mine") << name.toStdString();
}

TEST_F(Storage, AWriteThroughALinkReplacesTheFileThatItLeadsTo)
{
    const QString elsewhere = folder.filePath("elsewhere");
    ASSERT_TRUE(SaveFile(elsewhere).save("user", "first"));
    ASSERT_TRUE(QFile::link(elsewhere, path));
    ASSERT_TRUE(SaveFile(path).save("user", "nickname"));
    // Renaming a new file onto the path itself would have put a plain file in the link's place and
    // left the target with its first value.
    EXPECT_TRUE(QFileInfo(path).isSymLink());
    EXPECT_EQ(SaveFile(elsewhere).load("user").toString(), "nickname");
}

TEST_F(Storage, AWriteThatFailsSaysSo)
{
    // The parent folder does not exist, and saving does not make it.
    EXPECT_FALSE(SaveFile(folder.filePath("missing/file")).save("key", 1));
    EXPECT_THAT(complaints, testing::ElementsAre(testing::HasSubstr("Cannot write")));
}

TEST_F(Storage, AWriteThatTheDiskCannotTakeLeavesTheOldFileWholeAndSaysSo)
{
    SaveFile file(path);
    ASSERT_TRUE(file.save("sets", "few"));
    const QByteArray before = readFile(path);
    {
        // Less than a write buffer holds, so that only the flush at the end could find out.
        const DiskRoom room(1024);
        // The 8000 characters cannot fit in the 1024 bytes allowed. The block ends right after,
        // which lifts the limit before anything else is written.
        EXPECT_FALSE(file.save("sets", QString(8000, u'x')));
    }
    EXPECT_EQ(readFile(path), before);
    EXPECT_THAT(complaints, testing::ElementsAre(testing::StartsWith(("Cannot write " + path).toStdString())));
    EXPECT_THAT(QDir(folder.path()).entryList(QDir::Files), testing::ElementsAre("file")) << "no copy is left";
}

TEST_F(Storage, AnEncryptedFileWithoutAPasswordStoresNothing)
{
    EXPECT_FALSE(SaveFile(path, "").save("user", "nickname"));
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(Storage, ATransactionThatThrowsLeavesNothingBehind)
{
    SqlDatabase database(path);
    database.run("CREATE TABLE notes (text UNIQUE)");
    // The text would end the statement and drop the table if it were pasted into the SQL. Bound to
    // the placeholder, it is stored as a plain value.
    const auto insert = [&] { database.insert("INSERT INTO notes VALUES (?)", {"'); DROP TABLE notes; --"}); };
    // The second insert breaks the UNIQUE rule, and the first has to be rolled back with it.
    EXPECT_THROW(database.transaction([&] { insert(), insert(); }), Failure);
    EXPECT_EQ(database.value("SELECT COUNT(*) FROM notes").toInt(), 0);

    database.transaction(insert);
    // A second connection sees the row, so the transaction was really committed.
    EXPECT_EQ(SqlDatabase(path).value("SELECT COUNT(*) FROM notes").toInt(), 1);
}

TEST_F(Storage, AStatementRefusedForWhatTheFileHoldsIsToldApartFromALockAndTheFolder)
{
    using Condition = SqlDatabase::Condition;
    SqlDatabase database(path);
    database.run("CREATE TABLE notes (text UNIQUE)");
    database.run("CREATE VIEW shown AS SELECT text FROM notes");
    database.run("INSERT INTO notes VALUES ('one')");
    // Gives the condition of the error, or nothing if the statement succeeds, so an unexpected
    // success fails the comparison too.
    const auto conditionOf = [&](const QString& statement) {
        try {
            database.run(statement);
        } catch (const SqlDatabase::Error& error) {
            return std::optional(error.condition());
        }
        return std::optional<Condition>();
    };
    // Three refusals that depend on the contents: a duplicate value, a view where a table is
    // needed, and a column that does not exist.
    EXPECT_EQ(conditionOf("INSERT INTO notes VALUES ('one')"), Condition::Refused);
    EXPECT_EQ(conditionOf("ALTER TABLE shown ADD COLUMN date"), Condition::Refused);
    EXPECT_EQ(conditionOf("SELECT date FROM notes"), Condition::Refused);

    SqlDatabase other(path);
    // The second connection holds the lock until the test ends. The row inserted below is no
    // duplicate, so the lock is all that can stop it.
    other.run("BEGIN EXCLUSIVE");
    EXPECT_EQ(conditionOf("INSERT INTO notes VALUES ('two')"), Condition::Locked);
}

} // namespace
} // namespace zelmora
