// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TFUsuarios: the users dialog, asking for a name and a password, in log-in mode (a name chosen
// from the list) or registration mode (a new name typed).

#include <QDialog>
#include <vector>

#include "core/users/accounts.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace teclora {

struct WindowServices;
class ClickLabel;

class TFUsuarios : public QDialog {
    Q_OBJECT
  public:
    explicit TFUsuarios(WindowServices& services, QWidget* parent = nullptr);

    // Set by the caller before showing.
    void setMode(UsersDialogMode mode) { mode_ = mode; }
    UsersDialogMode mode() const { return mode_; }
    // The users file the list comes from.
    void setUsersFile(std::string fileName, IniStoreConfig config);

    // After OK: the chosen or typed name and the password box's text (CP1252).
    std::string name() const;
    std::string password() const;

    void ApplyLanguage();
    void FormShow();
    void BtnAceptarClick();
    void BtnCancelarClick();

    QComboBox* comboNombre() const { return comboNombre_; }
    QLineEdit* editClave() const { return editClave_; }

  protected:
    void showEvent(QShowEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

  private:
    WindowServices& services_;
    UsersDialogMode mode_ = UsersDialogMode::LogIn;
    std::string fileName_;
    IniStoreConfig config_;
    std::vector<UserEntry> users_;
    QLabel* labelPrompt_;
    QLabel* labelNombre_;
    QLabel* labelClave_;
    QComboBox* comboNombre_;
    QLineEdit* editClave_;
    ClickLabel* labelAceptar_;
    ClickLabel* labelCancelar_;
};

}  // namespace teclora
