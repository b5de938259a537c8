#pragma once

#include <QString>

class HttpClient;
class Kairaus;

// A sounding's exchange with the account's web storage, each request made on the given client
// (the main window's one HTTP client). Failures are told in a message box.
namespace soundingexchange {

// Fetches header lines 0 to 9 of the record's stored file into the record: "timeout" when the
// request timed out; a reply of any other shape than ten lines changes nothing.
void getInfo(Kairaus& record, HttpClient& client);

// Uploads the record's sounding file text, gzip-compressed, under its file name. True when the
// storage answered "ok"; otherwise "Tallennus epäonnistui" was shown. The record is not changed.
bool sendAllWeb(const Kairaus& record, HttpClient& client);

// Loads the record from its stored file: a complete name is downloaded; a partial one is asked
// for as text, and when the storage answers "no" the complete file is downloaded and the record
// takes the complete name. False on a time-out ("timeout") and on any other failed request, the
// record then untouched, and for a text of fewer than 20 lines, the record then cleared.
bool getFile(Kairaus& record, HttpClient& client);

// Downloads a stored complete file into the folder under its name, or, when a file of that name
// holds another sounding, under the next free numbered name; a file already holding the download
// stays as it is and nothing is added. Nothing is written unless the whole file arrived and holds
// a sounding's header; then "Lataus epäonnistui" is shown and false returned. A name that could
// lead out of the folder is not fetched.
bool downloadInto(const QString& folder, const QString& name, HttpClient& client);

// Writes the text of a stored file into the file at `path`, replacing it only once the whole
// reply has been written. Shows "Tallennettu", or "Tallennus epäonnistui" when the request failed,
// the storage answered "no" or the file could not be written; the file is then as it was.
bool saveStoredText(const QString& name, const QString& path, HttpClient& client);

} // namespace soundingexchange
