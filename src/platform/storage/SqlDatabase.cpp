#include "platform/storage/SqlDatabase.h"

#include "platform/Failure.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QUuid>

namespace zelmora {
namespace {

using namespace std::chrono_literals;

// Callers are on the main thread: waiting long for another process's lock would freeze the screen.
constexpr auto kLockWait = 200ms;

// The engine's primary result codes (its extended codes add bits above these).
constexpr int kBusy = 5;
constexpr int kLocked = 6;
constexpr int kCorrupt = 11;
constexpr int kNotADatabase = 26;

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

SqlDatabase::Check::Verdict verdictOf(const QSqlError& error)
{
    using Verdict = SqlDatabase::Check::Verdict;
    constexpr int kPrimaryCodeBits = 0xff;
    switch (error.nativeErrorCode().toInt() & kPrimaryCodeBits) {
    case kBusy:
    case kLocked:
        return Verdict::Locked;
    case kCorrupt:
    case kNotADatabase:
        return Verdict::Damaged;
    default:
        return Verdict::Unreadable;
    }
}

void throwOnError(const QSqlQuery& query, const QString& statement)
{
    if (query.lastError().isValid())
        throw Failure(query.lastError().text() + ", Sql: " + statement);
}

} // namespace

SqlDatabase::Check SqlDatabase::check(const QString& path, std::chrono::milliseconds lockWait)
{
    using Verdict = Check::Verdict;
    const QString name = QUuid::createUuid().toString();
    Check check;
    {
        QSqlDatabase connection = unopenedConnection(name, path, lockWait);
        // The quick check walks every page of every table and index. It leaves out only the comparison of each index
        // with its table, which costs as much again and finds nothing that a torn or overwritten page would not show.
        if (!connection.open()) {
            check = {.verdict = verdictOf(connection.lastError()), .reason = connection.lastError().text()};
        } else if (QSqlQuery query(connection); !query.exec("PRAGMA quick_check(1)") || !query.next()) {
            check = {.verdict = verdictOf(query.lastError()), .reason = query.lastError().text()};
        } else if (const QString finding = query.value(0).toString(); finding != "ok") {
            check = {.verdict = Verdict::Damaged, .reason = finding.simplified()};
        }
    }
    QSqlDatabase::removeDatabase(name);
    return check;
}

SqlDatabase::SqlDatabase(const QString& path) : m_connectionName(QUuid::createUuid().toString())
{
    QSqlDatabase connection = unopenedConnection(m_connectionName, path, kLockWait);
    if (connection.open())
        return;

    const QString reason = connection.lastError().text();
    connection = {};
    QSqlDatabase::removeDatabase(m_connectionName);
    throw Failure("Open database failed, " + reason);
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
