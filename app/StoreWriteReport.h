#pragma once
// For the kill test: with PARKWAY_WRITE_REPORT_FD set, every write of the settings store is told
// on that descriptor as one JSON line before it starts and again when it ended, so a test that
// kills the game at a random moment knows what must have survived.
//
//   {"phase":"writing"|"committed"|"failed","id":7,"deleteAll":false,
//    "changes":[["money","int",700],["volume","float",1056964608],["name","string","bus"],["gone",null]]}
//
// Floats are their 32-bit pattern, so the test compares them exactly.
namespace app {

// Watches the current store when the variable names a descriptor and the store is the file store.
void ReportStoreWritesIfAsked();

}  // namespace app
