#pragma once

namespace zelmora {

class SqlDatabase;

// The mends that let every stored workout be known by its identity, made before the index that refuses a second
// workout of one identity, and in the same transaction.

/// Gives a workout stored before workouts had an identity the one that a resume state or kept workout of that time is
/// given when it is read: its routine's and its first set's. A workout without sets is left without one.
void deriveEarlierIdentities(SqlDatabase& database);

/// Where rows share an identity, which only a file mended by hand can hold, the first keeps it and the others lose
/// theirs. Every row stays.
void clearSharedIdentities(SqlDatabase& database);

} // namespace zelmora
