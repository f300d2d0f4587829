// Whole files, read and written. A failure raises an error that names the file.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eggshelf {

using FilePath = std::filesystem::path;

std::string ReadFile(const FilePath& path);
/// Only so many bytes from a place in the file.
std::string ReadFile(const FilePath& path, size_t offset, size_t size);
/// Writes under a temporary name and renames, so that a kill or a full disk leaves the earlier
/// file whole. Makes the folder if need be.
void WriteFile(const FilePath& path, std::string_view bytes);
/// What `WriteNewFile` did.
struct NewFile {
  /// False, with nothing written, when the name or its temporary is taken.
  bool isWritten = false;
  /// The temporary name, left on the file as a second one; empty where the file system gave none.
  FilePath secondName;
};
/// Writes a file where there is none, and never over one. The bytes go under the temporary name,
/// which is then linked to `path` and left on it as a second name, so that a start after a kill
/// can tell a file whose writer had yet to record it; the writer removes that name once it has.
/// Where links are refused, the temporary is renamed to `path` without replacing, and where that
/// is refused too, `path` is made anew and written: a kill may then leave it unrecorded.
NewFile WriteNewFile(const FilePath& path, std::string_view bytes);
/// Whether a file of that name is there. A look that fails for another reason than that it is
/// not, as in a folder that may not be searched, is no answer: it raises an error naming the file.
bool IsThere(const FilePath& path);
/// Whether the two names are of one file: nothing when a look at either fails for another reason
/// than that it is not there.
std::optional<bool> AreOneFile(const FilePath& first, const FilePath& second);
/// Whether the file is the temporary of a `WriteFile` that a kill cut short, or of a
/// `WriteNewFile` whose writer it kept from removing it.
bool IsUnfinishedWrite(const FilePath& path);
/// The file that such a temporary was written for.
FilePath TargetOf(const FilePath& temporary);
/// What the folder holds, or nothing when it cannot be listed whole. A folder that is not there
/// holds nothing.
std::optional<std::vector<FilePath>> ListFolder(const FilePath& folder);
/// The folder that holds the running program.
FilePath ProgramFolder();

}  // namespace eggshelf
