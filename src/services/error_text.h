// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <exception>

/// The sentence a user reads when an operation failed with `error`, in the current language.
/// SQLite's own messages ("UNIQUE constraint failed: expenses.id") never reach the screen: each
/// kind of constraint failure, a full disk, a read or write error, a damaged or locked file has a
/// plain sentence of its own. Errors of this program that already carry a sentence (a refused
/// backup, a refused file target) give that sentence; anything unforeseen gives a general one.
QString errorSentence(const std::exception &error);

/// The sentence for one of SQLite's result codes (primary or extended).
QString sqliteErrorText(int resultCode);
