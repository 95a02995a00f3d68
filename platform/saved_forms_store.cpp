/*
 * Places the saved forms beside the history, so a change to the history's default path moves both.
 */
#include "platform/saved_forms_store.h"

#include "platform/history_store.h"

#include <QDir>
#include <QFileInfo>

namespace huemint::platform {

QString SavedFormsStore::DefaultPath() { return QFileInfo(HistoryStore::DefaultPath()).dir().filePath("forms.txt"); }

}  // namespace huemint::platform
