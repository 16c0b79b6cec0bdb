#pragma once
// The external-lessons folder: which folder it is, and the lesson files and sub-folders in it,
// which the lessons and exams menus list.

#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace teclora {

// The folder named by the first "/rutacarpetaleccionesexternas:" argument: the folder part of its path,
// everything up to and including its last "/" or "\" (a backslash is read as "/"), so a value must
// end with a separator to name the folder itself. Without such an argument: `dataFolder`.
// An argument whose value has no separator names no folder (empty path: no items).
std::filesystem::path lessonsFolder(std::span<const std::string> arguments,
                                    const std::filesystem::path& dataFolder);

struct LessonFolderEntry {
    std::string caption;  // file or folder name, CP1252
    std::filesystem::path path;
    bool isFolder = false;
    std::vector<LessonFolderEntry> children;  // a folder's files and sub-folders, never empty
};

// The lesson files of `folder` by exact extension (".lec", ".txt"; also the document extensions when
// the word processor is available) and its sub-folders not starting with "." as nested entries;
// folders left without files are dropped. Files and folders together in name order (letters compared
// without case, then exactly). A missing or unreadable folder yields nothing.
std::vector<LessonFolderEntry> scanLessonsFolder(const std::filesystem::path& folder,
                                                 bool wordProcessorAvailable);
// The same, asking whether the word processor is available only when a document is found (at most once).
std::vector<LessonFolderEntry> scanLessonsFolder(const std::filesystem::path& folder,
                                                 const std::function<bool()>& wordProcessorAvailable);

}  // namespace teclora
