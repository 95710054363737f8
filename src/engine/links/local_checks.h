#pragma once
// The checks of links that are answered on this machine: javascript: calls, local files and folders (by local path
// or file: URL, with the image header of an image file) and tel: values.
#include <cstdint>
#include <string>

class LinkCheckRunContext;
class LinkClass;
class LinksArrayControlClass;

namespace localcheck {

void checkLinkJavaScript(LinkClass &link, const char16_t *text, LinkCheckRunContext &context);
// A local path (a Windows drive or network path: this system has none, so it is not found).
void checkLocalPath(LinkClass &link, const char16_t *text, LinkCheckRunContext &context);
// A link text that ends with a backslash: a folder.
void checkDirectoryLink(LinkClass &link, const char16_t *text, LinkCheckRunContext &context);
void checkFileUrl(LinkClass &link, const char16_t *text, LinkCheckRunContext &context);
void checkTelLink(LinkClass &link, const char16_t *text, LinkCheckRunContext &context);

// A folder: kinds 8 and 9.
void checkDirectory(LinksArrayControlClass &set, const std::u16string &path, LinkClass &link,
                    LinkCheckRunContext &context);
// Modes of checkLocalFile.
enum : int32_t { localPath = 1, fileUrl = 2 };
// A file: kinds 2 and 3 (localPath) or 22 and 23 with a "File: " note (fileUrl).
void checkLocalFile(LinksArrayControlClass &set, const std::u16string &path, LinkClass &link,
                    LinkCheckRunContext &context, int32_t mode);

} // namespace localcheck
