// Where the data folder's files are kept beyond the process, told after each completed
// write (a whole file replaced, a line appended, a torn line cut). On desktop the file
// system is that place already (`desktop/`); in the browser the files live in memory and
// are copied into the page's IndexedDB (`web/`), chosen by the build.
#pragma once

namespace platform::storage {

class StoreSync {
 public:
  // Starts making the data folder's present state durable; returns at once.
  static void AfterWrite();
};

}  // namespace platform::storage
