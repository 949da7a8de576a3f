#pragma once

// A layer under SQLite that counts the calls which change the disk (write, truncate, sync, delete)
// and spoils one of them. It stays for the rest of the process, so it belongs in an `OtherProcess`.
namespace brv::test::disk {

enum class Fault { FailsOnce, FailsFromThenOn, KillsTheProcess };

/// For the databases that are opened from now on.
void install();

/// Counts anew. The first call is 1; with 0 none is spoilt.
void spoil(int call, Fault fault);

int calls();

} // namespace brv::test::disk
