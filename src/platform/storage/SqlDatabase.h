#pragma once

#include "platform/Failure.h"

#include <QSqlQuery>
#include <QString>
#include <QVariant>

#include <chrono>
#include <functional>

namespace zelmora {

/// An SQLite file, open for as long as this object lives. Values only ever reach a statement bound to its question
/// marks. Whatever goes wrong throws a Failure with the engine's message and the statement. A new file, and the side
/// files SQLite makes beside it, are readable and writable by the user alone.
class SqlDatabase {
public:
    using RowReader = std::function<void(const QSqlQuery& row)>;

    /// What a file was found to be, or what kept an operation from it, as far as the engine and the folder tell.
    enum class Condition {
        Whole,
        /// There is no file, or an empty one, which the engine would take for a new database.
        Absent,
        Damaged,
        /// Another process holds it.
        Locked,
        DiskFull,
        ReadOnlyFolder,
        /// The file's folder is a file, or lies under one.
        NotAFolder,
        /// The name is a FIFO, a device, a socket, a folder, a loop of links or a link that leads nowhere, which is
        /// neither opened nor replaced.
        NotAPlainFile,
        /// The engine reads the file but refuses the statement for what the file holds: a table that is another kind
        /// of object or has another layout, a value that breaks a constraint. Neither waiting nor room helps.
        Refused,
        /// For any other reason.
        Unreadable,
    };

    /// What every operation throws.
    class Error : public Failure {
    public:
        Error(const QString& message, Condition condition) : Failure(message), m_condition(condition) {}

        Condition condition() const { return m_condition; }

    private:
        Condition m_condition;
    };

    /// What a look through a whole file finds.
    struct Check {
        Condition condition = Condition::Whole;
        /// The engine's words, unless the file is whole or absent.
        QString reason;
    };

    /// Reads every page of the file once, waiting as long as `lockWait` for another process's lock. It changes nothing,
    /// and makes no file when there is none.
    static Check check(const QString& path, std::chrono::milliseconds lockWait);
    /// Why the folder of `path` keeps a file from being made there: Unreadable when it does not seem to.
    static Condition conditionOfFolder(const QString& path);

    /// What opening a path where there is no file does.
    enum class IfAbsent {
        /// Makes the file, kept to the user.
        Make,
        /// Throws, as Absent.
        Fail,
    };

    explicit SqlDatabase(const QString& path, IfAbsent ifAbsent = IfAbsent::Make);
    ~SqlDatabase();
    Q_DISABLE_COPY_MOVE(SqlDatabase)

    /// Runs a statement and returns how many rows it changed.
    int run(const QString& statement, const QVariantList& values = {});
    /// Runs an INSERT and returns the key of the new row.
    qint64 insert(const QString& statement, const QVariantList& values);
    void forEachRow(const QString& statement, const QVariantList& values, const RowReader& read);
    /// The first column of the first row; invalid when there is no row.
    QVariant value(const QString& statement, const QVariantList& values = {});

    /// Keeps all that `work` writes or, when it throws, none of it.
    void transaction(const std::function<void()>& work);

private:
    QSqlQuery execute(const QString& statement, const QVariantList& values);
    void throwOnError(const QSqlQuery& query, const QString& statement) const;

    QString m_path;
    QString m_connectionName;
};

} // namespace zelmora
