#include "pictures.h"

#include <QtCore/qglobal.h>

void InitPictures()
{
    Q_INIT_RESOURCE(pictures);
}
