// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

/// One article of the farm knowledge library. Title, category and body are the English texts,
/// each a key of the translation table; screens translate them when they show them.
struct KnowledgeArticle
{
    QString title;
    QString category;
    /// Ligature name in the Material icon font.
    QString icon;
    /// One plain paragraph.
    QString body;
};

/// The library's twenty built-in articles in their fixed order, built at first use.
const QList<KnowledgeArticle> &knowledgeArticles();
