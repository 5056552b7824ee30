#pragma once

class QCoreApplication;

// Installs Qt's own Russian texts (the print dialog, standard buttons such as "Отмена") on the
// application. Лавиор speaks only Russian, so they are installed whatever the user's locale is.
// Returns false when Qt's Russian catalogue is not installed; the dialogs then stay in English.
bool InstallQtRussianTranslations(QCoreApplication& app);
