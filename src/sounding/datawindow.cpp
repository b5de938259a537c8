#include "sounding/datawindow.h"

#include <QPlainTextEdit>

dataWindow::dataWindow(QWidget* parent)
    : QWidget(parent)
    , textArea1(new QPlainTextEdit(this)) {
    textArea1->setReadOnly(true);
}

void dataWindow::setOKairaus(KairausPtr record) {
    moKairaus = std::move(record);
}
