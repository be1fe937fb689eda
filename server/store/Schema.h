#pragma once

#include "server/store/Database.h"

namespace vyx::server {

/// The version of the tables below, kept in the file's `user_version`. A file of a later version is refused, so that
/// an older build never writes into tables that it does not know.
inline constexpr int SCHEMA_VERSION = 1;

/// Makes the tables that are missing and brings an older file up to `SCHEMA_VERSION`.
void applySchema(Database& database);

}  // namespace vyx::server
