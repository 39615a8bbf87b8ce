#include "pictures/PictureStore.h"
PictureStore::PictureStore() {}
