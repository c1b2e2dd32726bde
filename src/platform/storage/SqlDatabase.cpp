#include "platform/storage/SqlDatabase.h"

#include "platform/Failure.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QUuid>

namespace zelmora {
namespace {

// Callers are on the main thread: waiting long for another process's lock would freeze the screen.
constexpr int kLockWaitMilliseconds = 200;

void throwOnError(const QSqlQuery& query, const QString& statement)
{
    if (query.lastError().isValid())
        throw Failure(query.lastError().text() + ", Sql: " + statement);
}

} // namespace

SqlDatabase::SqlDatabase(const QString& path) : m_connectionName(QUuid::createUuid().toString())
{
    QSqlDatabase connection = QSqlDatabase::addDatabase("QSQLITE", m_connectionName);
    connection.setDatabaseName(path);
    connection.setConnectOptions("QSQLITE_BUSY_TIMEOUT=" + QString::number(kLockWaitMilliseconds));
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
