#pragma once
// Changing the program's five stored paths: the database, pictures, layouts, Excel sheets and HTML
// pages folders.
#include <QString>
#include <array>

namespace modStd {

// The settings keys and the variables they feed, in the order of the parameters window.
const std::array<const char *, 5> &ParametriKeys();
std::array<QString *, 5> ParametriVariables();

// Applies paths as typed: the database named by the first is opened before anything changes; only
// when it opens are the paths stored (trimmed), the variables set to the same trimmed values and
// the catalogue's connection moved to the new database (the same connection object, so record
// objects created before keep working). The result is the failure text, empty on success; on a
// failure nothing is stored and the connection stays on the old database.
QString ApplyParametri(const std::array<QString, 5> &typed);

} // namespace modStd
