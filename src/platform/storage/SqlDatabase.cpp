#include "platform/storage/SqlDatabase.h"

#include "platform/Failure.h"
#include "platform/storage/PrivateFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QStorageInfo>
#include <QUuid>

namespace zelmora {
namespace {

using namespace std::chrono_literals;

// Callers are on the main thread: waiting long for another process's lock would freeze the screen.
constexpr auto kLockWait = 200ms;

// The engine's primary result codes (its extended codes add bits above these).
constexpr int kError = 1;
constexpr int kBusy = 5;
constexpr int kLocked = 6;
constexpr int kCorrupt = 11;
constexpr int kFull = 13;
constexpr int kSchema = 17;
constexpr int kTooBig = 18;
constexpr int kConstraint = 19;
constexpr int kMismatch = 20;
constexpr int kRange = 25;
constexpr int kNotADatabase = 26;

/// Less room than this on the disk is no room: a new file of the app's tables, with its journal, takes some 60 kB.
constexpr qint64 kLeastRoom = 128 * 1024;

/// SQLite would make the file with the process's default permissions, and give its side files the file's own.
void makePrivateFile(const QString& path)
{
    QFile file(path);
    if (!file.exists())
        file.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

QSqlDatabase unopenedConnection(const QString& name, const QString& path, std::chrono::milliseconds lockWait)
{
    makePrivateFile(path);
    QSqlDatabase connection = QSqlDatabase::addDatabase("QSQLITE", name);
    connection.setDatabaseName(path);
    connection.setConnectOptions("QSQLITE_BUSY_TIMEOUT=" + QString::number(lockWait.count()));
    return connection;
}

using Condition = SqlDatabase::Condition;

Condition conditionOf(const QSqlError& error, const QString& path);

} // namespace

Condition SqlDatabase::conditionOfFolder(const QString& path)
{
    QFileInfo folder(QFileInfo(path).absolutePath());
    // The nearest part of the path that exists, which must be a folder for the rest of it to be made.
    while (!folder.exists() && !folder.isRoot())
        folder.setFile(folder.absolutePath());
    if (!folder.isDir())
        return Condition::NotAFolder;
    if (folder.absoluteFilePath() != QFileInfo(path).absolutePath())
        return Condition::Unreadable;
    if (!folder.isWritable())
        return Condition::ReadOnlyFolder;
    const QStorageInfo disk(folder.absoluteFilePath());
    if (disk.isValid() && disk.bytesAvailable() < kLeastRoom)
        return Condition::DiskFull;
    return Condition::Unreadable;
}

namespace {

/// Only where the engine could not open, read or write the file may the folder tell more: an error about what the file
/// holds says nothing of the folder, whose state would name another cause.
Condition conditionOf(const QSqlError& error, const QString& path)
{
    constexpr int kPrimaryCodeBits = 0xff;
    switch (error.nativeErrorCode().toInt() & kPrimaryCodeBits) {
    case kBusy:
    case kLocked:
        return Condition::Locked;
    case kCorrupt:
    case kNotADatabase:
        return Condition::Damaged;
    case kFull:
        return Condition::DiskFull;
    case kError:
    case kSchema:
    case kTooBig:
    case kConstraint:
    case kMismatch:
    case kRange:
        return Condition::Refused;
    default:
        return SqlDatabase::conditionOfFolder(path);
    }
}

} // namespace

SqlDatabase::Check SqlDatabase::check(const QString& path, std::chrono::milliseconds lockWait)
{
    // The engine would wait on a FIFO, and make the file that a dangling link leads to.
    if (const std::optional<QString> kind = oddKindOf(path))
        return {.condition = Condition::NotAPlainFile, .reason = "it is " + *kind};
    // Opening a file makes it when there is none.
    if (QFileInfo(path).size() == 0)
        return {.condition =
                    QFileInfo(path).isFile() || !QFileInfo::exists(path) ? Condition::Absent : conditionOfFolder(path)};
    const QString name = QUuid::createUuid().toString();
    Check check;
    {
        QSqlDatabase connection = unopenedConnection(name, path, lockWait);
        // The quick check walks every page of every table and index. It leaves out only the comparison of each index
        // with its table, which costs as much again and finds nothing that a torn or overwritten page would not show.
        if (!connection.open()) {
            check = {.condition = conditionOf(connection.lastError(), path), .reason = connection.lastError().text()};
        } else if (QSqlQuery query(connection); !query.exec("PRAGMA quick_check(1)") || !query.next()) {
            check = {.condition = conditionOf(query.lastError(), path), .reason = query.lastError().text()};
        } else if (const QString finding = query.value(0).toString(); finding != "ok") {
            check = {.condition = Condition::Damaged, .reason = finding.simplified()};
        }
    }
    QSqlDatabase::removeDatabase(name);
    return check;
}

SqlDatabase::SqlDatabase(const QString& path, IfAbsent ifAbsent)
    : m_path(path), m_connectionName(QUuid::createUuid().toString())
{
    if (const std::optional<QString> kind = oddKindOf(path))
        throw Error("Open database failed, " + path + " is " + *kind, Condition::NotAPlainFile);
    if (ifAbsent == IfAbsent::Fail && !QFileInfo(path).isFile())
        throw Error("Open database failed, there is no file " + path, Condition::Absent);
    QSqlDatabase connection = unopenedConnection(m_connectionName, path, kLockWait);
    if (connection.open())
        return;

    const QSqlError error = connection.lastError();
    connection = {};
    QSqlDatabase::removeDatabase(m_connectionName);
    throw Error("Open database failed, " + error.text(), conditionOf(error, path));
}

SqlDatabase::~SqlDatabase()
{
    QSqlDatabase::removeDatabase(m_connectionName);
}

int SqlDatabase::run(const QString& statement, const QVariantList& values)
{
    return execute(statement, values).numRowsAffected();
}

qint64 SqlDatabase::insert(const QString& statement, const QVariantList& values)
{
    return execute(statement, values).lastInsertId().toLongLong();
}

void SqlDatabase::forEachRow(const QString& statement, const QVariantList& values, const RowReader& read)
{
    QSqlQuery query = execute(statement, values);
    while (query.next())
        read(query);
    // A damaged page ends the rows early, which must not pass for the end of the table.
    throwOnError(query, statement);
}

QVariant SqlDatabase::value(const QString& statement, const QVariantList& values)
{
    QSqlQuery query = execute(statement, values);
    return query.next() ? query.value(0) : QVariant();
}

void SqlDatabase::transaction(const std::function<void()>& work)
{
    run("BEGIN IMMEDIATE");
    try {
        work();
        run("COMMIT");
    } catch (...) {
        // Its own failure is of no interest: after some errors SQLite has rolled back already.
        QSqlDatabase::database(m_connectionName).rollback();
        throw;
    }
}

void SqlDatabase::throwOnError(const QSqlQuery& query, const QString& statement) const
{
    if (query.lastError().isValid())
        throw Error(query.lastError().text() + ", Sql: " + statement, conditionOf(query.lastError(), m_path));
}

QSqlQuery SqlDatabase::execute(const QString& statement, const QVariantList& values)
{
    QSqlQuery query(QSqlDatabase::database(m_connectionName));
    query.setForwardOnly(true);
    if (query.prepare(statement)) {
        for (const QVariant& value : values)
            query.addBindValue(value);
        query.exec();
    }
    throwOnError(query, statement);
    return query;
}

} // namespace zelmora
