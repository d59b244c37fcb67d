#define ID_CAFÉ 5
#define ID_LF 6