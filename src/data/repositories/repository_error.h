// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdexcept>

/// A repository refused an operation for a reason of its own rather than SQLite's: a blank
/// category name, or a farm to update that no longer exists. Callers handle it like SQLite's
/// errors; its message says what was refused.
class RepositoryError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};
