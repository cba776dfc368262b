// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A file picker for tests: it shows no dialog but keeps every request until the test answers it,
// as a user would.

#include "ui/file_picker.h"

#include <QList>
#include <QTest>

#include <optional>

/// Installed for as long as it lives.
class StandInPicker : public FilePicker
{
public:
    struct Request
    {
        bool save = false;
        FileDialogOptions options;
        Done done;
    };

    StandInPicker() { FilePicker::setInstance(this); }
    ~StandInPicker() override { FilePicker::setInstance(nullptr); }

    QList<Request> requests;

    /// Answers the latest request with a path, or cancels it with none.
    void answer(const std::optional<QString> &path)
    {
        QVERIFY(!requests.isEmpty());
        requests.takeLast().done(path);
    }

protected:
    void requestOpen(const FileDialogOptions &options, Done done) override { requests.append({false, options, done}); }
    void requestSave(const FileDialogOptions &options, Done done) override { requests.append({true, options, done}); }
};
