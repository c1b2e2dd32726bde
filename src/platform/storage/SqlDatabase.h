#pragma once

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

    /// What a look through a whole file finds.
    struct Check {
        enum class Verdict { Whole, Damaged, Locked, Unreadable };

        Verdict verdict = Verdict::Whole;
        /// The engine's words, unless the file is whole.
        QString reason;
    };

    /// Reads every page of the file once, waiting as long as `lockWait` for another process's lock. It makes the file
    /// when there is none, and changes nothing else.
    static Check check(const QString& path, std::chrono::milliseconds lockWait);

    explicit SqlDatabase(const QString& path);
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

    QString m_connectionName;
};

} // namespace zelmora
