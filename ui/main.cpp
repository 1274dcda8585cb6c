#include <QApplication>

#include "table_dlg.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    CTableDlg table;
    table.DoModal();
    return 0;
}
