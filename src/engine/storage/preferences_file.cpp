/*
 * Keeps keys and values in one SQLite table with a write-ahead log, under a folder lock that lasts
 * as long as the object. `Load` tries a writing connection, then a read-only one, and renames the
 * database away if both fail. `Store` writes the changed keys in one transaction on the connection
 * that `Load` left open, or on a new one if there is none. Once the log is long, a checkpoint runs
 * on another thread. The helpers turn unexpected SQLite results into an `Error`, on which these
 * fallbacks rest.
 */
#include "engine/storage/preferences_file.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/core/error.h"
#include "engine/core/log.h"

namespace eggshelf {
namespace {

namespace fs = std::filesystem;

constexpr int kLogPagesPerCheckpoint = 1000;

using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

// The text is that of the connection's latest failure, so this must come before any further call
// on the same connection.
void Expect(sqlite3* database, int result, int wanted = SQLITE_OK) {
  if (result != wanted) throw Error("{}", sqlite3_errmsg(database));
}

void Execute(sqlite3* database, const char* sql) {
  Expect(database, sqlite3_exec(database, sql, nullptr, nullptr, nullptr));
}

Statement Prepare(sqlite3* database, const char* sql) {
  sqlite3_stmt* statement = nullptr;
  Expect(database, sqlite3_prepare_v2(database, sql, -1, &statement, nullptr));
  return {statement, sqlite3_finalize};
}

void Run(sqlite3* database, sqlite3_stmt* statement,
         std::initializer_list<const std::string*> arguments) {
  int position = 1;
  for (const std::string* text : arguments) {
    // Positions count from 1. SQLITE_STATIC means that SQLite makes no copy, so the texts must
    // stay unchanged until the step below is done.
    Expect(database, sqlite3_bind_text64(statement, position++, text->data(), text->size(),
                                         SQLITE_STATIC, SQLITE_UTF8));
  }
  Expect(database, sqlite3_step(statement), SQLITE_DONE);
  // Without the reset, SQLite would refuse to bind the next key to this statement.
  sqlite3_reset(statement);
}

std::string Column(sqlite3_stmt* row, int column) {
  // The text is fetched before its size, so that the size is that of the UTF-8 form. A NULL reads
  // as an empty text.
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
  return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(row, column))) : "";
}

PreferencesFile::Values ReadAll(sqlite3* database) {
  PreferencesFile::Values values;
  const Statement select = Prepare(database, "SELECT key, value FROM preferences");
  int result = SQLITE_OK;
  while ((result = sqlite3_step(select.get())) == SQLITE_ROW) {
    values[Column(select.get(), 0)] = Column(select.get(), 1);
  }
  // The loop also ends on an error. Only SQLITE_DONE means that every row was read, so a partial
  // result is never returned.
  Expect(database, result, SQLITE_DONE);
  return values;
}

std::string FileUri(const fs::path& path) {
  std::string uri = "file:";
  // Every byte is escaped, so that a character such as ? or # in a folder's name does not end the
  // path: "a?" becomes "file:%61%3f". The unsigned type keeps bytes above 127 at two digits.
  for (const unsigned char letter : path.string()) uri += fmt::format("%{:02x}", letter);
  return uri;
}

}  // namespace

PreferencesFile::PreferencesFile(const fs::path& folder)
    : path_(folder / "preferences.db"), connection_(nullptr, sqlite3_close) {
  std::error_code ignored;  // A folder that cannot be made cannot be opened either.
  fs::create_directories(folder, ignored);
  // The folder itself is locked: that works where nothing can be written, and ends with a kill.
  folderLock_ = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folderLock_ < 0) {
    throw Error("The data folder {} cannot be opened.", folder.string());
  }
  // Only a lock that is held elsewhere stops the game; where locking fails for another reason, it
  // goes on without one.
  if (flock(folderLock_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    // Closed by hand, because the destructor does not run when the constructor throws.
    close(folderLock_);
    throw Error("Another game is already running with the data folder {}. Close it first.",
                folder.string());
  }
}

PreferencesFile::~PreferencesFile() {
  // The lock goes last: once it is released another game may open the database, and by then
  // neither the checkpoint thread nor the connection may still be at work on it.
  if (checkpoint_.valid()) checkpoint_.wait();
  connection_.reset();
  close(folderLock_);
}

PreferencesFile::Values PreferencesFile::Load() {
  std::string reason;
  try {
    connection_ = ConnectForWriting();
    return ReadAll(connection_.get());
  } catch (const Error& error) {
    // `ReadAll` may have failed with the connection open, and the file must be closed before it is
    // read in another way or renamed.
    connection_.reset();
    reason = error.what();
  }
  // Without a file there is nothing to rescue, so the game starts empty and `Store` tries to
  // connect later.
  if (!fs::exists(path_)) return {};
  // A full disk or a read-only folder is no reason to give up a sound save.
  try {
    return LoadWithoutWriting();
  } catch (const Error&) {
    SetAside(reason);
    wasSetAside_ = true;
    return {};
  }
}

void PreferencesFile::Store(const Values& values, const std::set<std::string>& changed) {
  // On failure the connection closes, which rolls back; the next attempt starts afresh.
  Connection connection = connection_ ? std::move(connection_) : ConnectForWriting();
  sqlite3* database = connection.get();
  // The statements are declared after the connection and so are finalized before it closes;
  // `sqlite3_close` refuses while one is left.
  const Statement write = Prepare(database, "REPLACE INTO preferences(key, value) VALUES(?, ?)");
  const Statement erase = Prepare(database, "DELETE FROM preferences WHERE key = ?");
  // Takes the place of the automatic checkpoint, which would make a frame wait for the disk.
  const auto noteLogPages = [](void* pages, sqlite3*, const char*, int count) {
    *static_cast<int*>(pages) = count;
    return SQLITE_OK;
  };
  // SQLite calls the hook during COMMIT with the number of pages in the log, so `logPages_` is
  // current when it is tested below. It is set each time because the connection may be new.
  sqlite3_wal_hook(database, noteLogPages, &logPages_);
  // Takes the write lock at once, so a busy database fails here, before any row is touched.
  Execute(database, "BEGIN IMMEDIATE");
  for (const std::string& key : changed) {
    if (const auto found = values.find(key); found != values.end()) {
      Run(database, write.get(), {&key, &found->second});
    } else {
      // A key that was set and deleted within one frame may have no row; deleting nothing still
      // counts as success.
      Run(database, erase.get(), {&key});
    }
  }
  Execute(database, "COMMIT");
  connection_ = std::move(connection);
  if (logPages_ >= kLogPagesPerCheckpoint) CheckpointInBackground();
}

// A checkpoint that fails loses nothing: the log stays, and the next commit tries again.
void PreferencesFile::CheckpointInBackground() {
  using namespace std::chrono_literals;
  // Assigning over the future of a running task would block until that task ends. Leaving is
  // enough, since a later `Store` that finds the log still long asks again.
  if (checkpoint_.valid() && checkpoint_.wait_for(0s) != std::future_status::ready) return;
  // The task has its own copy of the path and its own connection, so it shares nothing with a
  // `Store` on the main thread. PASSIVE waits for no reader or writer.
  checkpoint_ = std::async(std::launch::async, [name = path_.string()] {
    Execute(Connect(name, SQLITE_OPEN_READWRITE).get(), "PRAGMA wal_checkpoint(PASSIVE)");
  });
}

PreferencesFile::Connection PreferencesFile::Connect(const std::string& name, int flags) {
  sqlite3* database = nullptr;
  const int result = sqlite3_open_v2(name.c_str(), &database, flags, nullptr);
  // SQLite usually hands out a connection even when opening fails. It is owned before the check,
  // so that its message can be read and it still gets closed.
  Connection connection(database, sqlite3_close);
  Expect(database, result);
  return connection;
}

PreferencesFile::Connection PreferencesFile::ConnectForWriting() const {
  Connection connection = Connect(path_.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
  // With the log ahead, NORMAL keeps every transaction whole without waiting for the disk.
  Execute(connection.get(),
          "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
          "CREATE TABLE IF NOT EXISTS preferences(key TEXT PRIMARY KEY, value TEXT)");
  return connection;
}

PreferencesFile::Values PreferencesFile::LoadWithoutWriting() const {
  // An immutable database needs no side files, but is blind to a log that a kill left behind.
  std::error_code missing;
  const auto logSize = fs::file_size(path_.string() + "-wal", missing);
  // `missing` is asked first, because on an error `file_size` returns the largest possible number.
  const bool hasLog = !missing && logSize > 0;
  const std::string uri = FileUri(path_) + (hasLog ? "" : "?immutable=1");
  return ReadAll(Connect(uri, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI).get());
}

void PreferencesFile::SetAside(const std::string& reason) const {
  std::string aside;
  // Takes the first free number: if "preferences.db.damaged-1" exists, the name ends in 2.
  for (int number = 1; aside.empty() || fs::exists(aside); ++number) {
    aside = fmt::format("{}.damaged-{}", path_.string(), number);
  }
  // The side files get matching names, "damaged-1-wal" beside "damaged-1", so the kept copy still
  // finds its log.
  for (const char* suffix : {"-wal", "-shm", ""}) {
    const std::string file = path_.string() + suffix;
    std::error_code error;
    if (fs::exists(file)) fs::rename(file, aside + suffix, error);
    if (error) {
      throw Error("{} cannot be opened ({}) nor set aside ({}).", path_.string(), reason,
                  error.message());
    }
  }
  LogWarning("{} cannot be opened ({}); it is kept as {}", path_.string(), reason, aside);
}

}  // namespace eggshelf
