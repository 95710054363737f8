#pragma once
// File addresses: the mapping between a path and its "file:" URL, in both directions.
//
// On this platform the local paths are POSIX absolute paths ("/home/ann/site/index.html" and "file:///home/ann/
// site/index.html"). Documents, settings and command files written on Windows also carry drive paths
// ("C:\site\index.html") and UNC paths ("\\server\share\index.html"). Those are kept as text in both directions so
// that messages show what the author wrote: a drive path maps to "file:///C:/site/index.html" and back, a UNC path
// to "file://server/share/index.html" and back. Only the POSIX form names a file that can be opened here; a caller
// that opens files decides by the form of the path, not by its address.
//
// Both directions refuse a result longer than maxFileUrlText units (the size of the conversion buffer that every
// caller uses).
#include <cstddef>
#include <string>
#include <string_view>

// The longest address or path that a conversion gives (a buffer of 2084 units with its terminator).
constexpr size_t maxFileUrlText = 2083;

// The results of fileUrlFromPath.
enum class FileUrlResult {
  failed,     // the text is neither an absolute path nor an address; url is empty
  made,       // url is the file address of the path
  alreadyUrl, // the text already is an address (a scheme of two or more characters and ':'); url is a copy
};

// Sets url to the file address of path: a POSIX absolute path, a drive path ("C:\dir\f.html", "C:/dir", "C:") or a
// UNC path ("\\server\share\f"). In drive and UNC paths backslashes become '/' (in a POSIX path a backslash is a
// character of a name and is escaped). ASCII characters that may not stand in an address path (controls, space,
// '"', '#', '%', '<', '>', '?', '[', '\', ']', '^', '`', '{', '|', '}', DEL) and non-ASCII characters that are not
// URL code points are written as '%' and two upper-case hexadecimal digits per UTF-8 byte; the other non-ASCII
// characters stay as they are. A relative path, an empty one or a drive-relative one ("C:dir") fails.
FileUrlResult fileUrlFromPath(std::u16string_view path, std::u16string &url);

// Sets path to the path that a file address names, the reverse of fileUrlFromPath: "file:///home/f" and
// "file://localhost/home/f" give "/home/f"; "file:///C:/dir/f" and "file:///C|/dir/f" give "C:\dir\f";
// "file://server/share/f" gives "\\server\share\f". The query and fragment are not part of the path. Percent
// escapes are decoded as UTF-8. Fails (path emptied) for a text that is not a file address, a relative one
// ("file:f.html"), an empty path, escapes that are not UTF-8 and an escaped NUL.
bool pathFromFileUrl(std::u16string_view url, std::u16string &path);
