// The game-engine interface the engine is written against: a window with a
// 1024 x 768 logical screen, a frame loop with callbacks, polled input, a
// timer, textured quads and a plain-text log. Two implementations exist:
// the real one over SDL2 and OpenGL (sdl_hge.cpp) and a recording fake for
// tests (fake_hge.h).
#pragma once

#include <cstddef>
#include <cstdint>

#define HGE_VERSION 0x180

typedef bool (*hgeCallback)();
typedef uint32_t HTEXTURE;  // 0 is "no texture"
typedef uint32_t HTARGET;   // render targets are not supported; always 0

enum hgeBoolState {
    HGE_WINDOWED = 1,
    HGE_ZBUFFER,
    HGE_TEXTUREFILTER,
    HGE_USESOUND,
    HGE_DONTSUSPEND,
    HGE_HIDEMOUSE,
    HGE_SHOWSPLASH,
    // Read only: the window covers its whole display now (full screen as the
    // player sees it; without a window manager a full-screen request may
    // leave a window).
    HGE_FULLSCREENSHOWN = 1004,
};

enum hgeFuncState {
    HGE_FRAMEFUNC = 20,
    HGE_RENDERFUNC,
    HGE_FOCUSLOSTFUNC,
    HGE_FOCUSGAINFUNC,
    HGE_GFXRESTOREFUNC,
    HGE_EXITFUNC,
    // Asked before the window mode is switched by the user (Alt+Enter).
    HGE_FULLSCREENSWITCHFUNC = 1003,
};

enum hgeHwndState {
    HGE_HWND = 40,
    HGE_HWNDPARENT,
};

enum hgeIntState {
    HGE_SCREENWIDTH = 50,
    HGE_SCREENHEIGHT,
    HGE_SCREENBPP,
    HGE_FPS,  // frame-rate cap; 0 means the platform default
    // Size of the full-screen display; -1 means the desktop size.
    HGE_FULLSCREENWIDTH = 1001,
    HGE_FULLSCREENHEIGHT = 1002,
};

enum hgeStringState {
    HGE_ICON = 60,  // an icon image file, or an integer resource id (ignored)
    HGE_TITLE,
    HGE_LOGFILE,
};

// Blend flags of a quad. Bit 0: colour add (1) or multiply (0); bit 1: alpha
// blend (1) or alpha add (0); bit 2: z-write (no effect without a z-buffer).
enum {
    BLEND_COLORADD = 1,
    BLEND_COLORMUL = 0,
    BLEND_ALPHABLEND = 2,
    BLEND_ALPHAADD = 0,
    BLEND_ZWRITE = 4,
    BLEND_NOZWRITE = 0,
    BLEND_DEFAULT = BLEND_COLORMUL | BLEND_ALPHABLEND | BLEND_NOZWRITE,
};

// Input event types.
enum {
    INPUT_KEYDOWN = 1,
    INPUT_KEYUP = 2,
    INPUT_MBUTTONDOWN = 3,
    INPUT_MBUTTONUP = 4,
    INPUT_MOUSEMOVE = 5,
    INPUT_MOUSEWHEEL = 6,
};

struct hgeInputEvent {
    int type = 0;
    int key = 0;
    int flags = 0;
    int chr = 0;  // the typed character (8, 9, 13, 27 for the control keys)
    int wheel = 0;
    float x = 0, y = 0;
};

// Key codes: the Windows virtual-key values.
enum {
    HGEK_LBUTTON = 0x01, HGEK_RBUTTON = 0x02, HGEK_MBUTTON = 0x04,
    HGEK_ESCAPE = 0x1B, HGEK_BACKSPACE = 0x08, HGEK_TAB = 0x09, HGEK_ENTER = 0x0D,
    HGEK_SPACE = 0x20,
    HGEK_SHIFT = 0x10, HGEK_CTRL = 0x11, HGEK_ALT = 0x12,
    HGEK_LWIN = 0x5B, HGEK_RWIN = 0x5C, HGEK_APPS = 0x5D,
    HGEK_PAUSE = 0x13, HGEK_CAPSLOCK = 0x14, HGEK_NUMLOCK = 0x90, HGEK_SCROLLLOCK = 0x91,
    HGEK_PGUP = 0x21, HGEK_PGDN = 0x22, HGEK_HOME = 0x24, HGEK_END = 0x23,
    HGEK_INSERT = 0x2D, HGEK_DELETE = 0x2E,
    HGEK_LEFT = 0x25, HGEK_UP = 0x26, HGEK_RIGHT = 0x27, HGEK_DOWN = 0x28,
    HGEK_0 = 0x30, HGEK_1, HGEK_2, HGEK_3, HGEK_4, HGEK_5, HGEK_6, HGEK_7, HGEK_8, HGEK_9,
    HGEK_A = 0x41, HGEK_B, HGEK_C, HGEK_D, HGEK_E, HGEK_F, HGEK_G, HGEK_H, HGEK_I, HGEK_J,
    HGEK_K, HGEK_L, HGEK_M, HGEK_N, HGEK_O, HGEK_P, HGEK_Q, HGEK_R, HGEK_S, HGEK_T,
    HGEK_U, HGEK_V, HGEK_W, HGEK_X, HGEK_Y, HGEK_Z,
    HGEK_GRAVE = 0xC0, HGEK_MINUS = 0xBD, HGEK_EQUALS = 0xBB, HGEK_BACKSLASH = 0xDC,
    HGEK_LBRACKET = 0xDB, HGEK_RBRACKET = 0xDD, HGEK_SEMICOLON = 0xBA, HGEK_APOSTROPHE = 0xDE,
    HGEK_COMMA = 0xBC, HGEK_PERIOD = 0xBE, HGEK_SLASH = 0xBF,
    HGEK_NUMPAD0 = 0x60, HGEK_NUMPAD1, HGEK_NUMPAD2, HGEK_NUMPAD3, HGEK_NUMPAD4,
    HGEK_NUMPAD5, HGEK_NUMPAD6, HGEK_NUMPAD7, HGEK_NUMPAD8, HGEK_NUMPAD9,
    HGEK_MULTIPLY = 0x6A, HGEK_DIVIDE = 0x6F, HGEK_ADD = 0x6B, HGEK_SUBTRACT = 0x6D,
    HGEK_DECIMAL = 0x6E,
    HGEK_F1 = 0x70, HGEK_F2, HGEK_F3, HGEK_F4, HGEK_F5, HGEK_F6, HGEK_F7, HGEK_F8,
    HGEK_F9, HGEK_F10, HGEK_F11, HGEK_F12,
};

// Vertex order of a quad: 0 top-left, 1 top-right, 2 bottom-right, 3 bottom-left.
struct hgeVertex {
    float x = 0, y = 0;  // logical screen pixels, origin top-left, y down
    float z = 0.5f;
    uint32_t col = 0xFFFFFFFF;  // 0xAARRGGBB
    float tx = 0, ty = 0;       // normalised texture coordinates
};

struct hgeQuad {
    hgeVertex v[4];
    HTEXTURE tex = 0;
    int blend = BLEND_DEFAULT;
};

// The two sizes of a texture made from an image file: the surface the
// device allocated and the picture that was decoded into its top-left corner.
struct hgeTextureInfo {
    int surface_width = 0, surface_height = 0;
    int image_width = 0, image_height = 0;
};

class HGE {
public:
    virtual void Release() = 0;

    virtual bool System_Initiate() = 0;
    virtual void System_Shutdown() = 0;
    virtual bool System_Start() = 0;
    virtual const char* System_GetErrorMessage() = 0;
    // Appends the text and a line break to the log file. The text is written
    // as it is: it is never used as a format.
    virtual void System_Log(const char* text) = 0;
    // Saves the current picture; with no name the platform picks a new one.
    virtual void System_Snapshot(const char* filename = nullptr) = 0;

    virtual void System_SetState(hgeBoolState state, bool value) = 0;
    virtual void System_SetState(hgeFuncState state, hgeCallback value) = 0;
    virtual void System_SetState(hgeHwndState state, void* value) = 0;
    virtual void System_SetState(hgeIntState state, int value) = 0;
    virtual void System_SetState(hgeStringState state, const char* value) = 0;
    virtual bool System_GetState(hgeBoolState state) = 0;
    virtual hgeCallback System_GetState(hgeFuncState state) = 0;
    virtual void* System_GetState(hgeHwndState state) = 0;
    virtual int System_GetState(hgeIntState state) = 0;
    virtual const char* System_GetState(hgeStringState state) = 0;

    // The desktop area a full-screen window may take, in pixels.
    virtual void System_GetWorkArea(int* width, int* height) = 0;
    // Moves the window so that its top-left corner is at (x, y).
    virtual void System_SetWindowPos(int x, int y) = 0;

    virtual float Timer_GetTime() = 0;   // seconds since the interface was made
    virtual float Timer_GetDelta() = 0;  // seconds of the last frame
    virtual int Timer_GetFPS() = 0;

    virtual bool Input_GetKeyState(int key) = 0;
    virtual bool Input_GetEvent(hgeInputEvent* event) = 0;
    virtual void Input_GetMousePos(float* x, float* y) = 0;  // logical pixels

    virtual bool Gfx_BeginScene(HTARGET target = 0) = 0;
    virtual void Gfx_EndScene() = 0;
    virtual void Gfx_Clear(uint32_t color) = 0;
    // Quads are drawn in call order.
    virtual void Gfx_RenderQuad(const hgeQuad* quad) = 0;

    // An empty 0xAARRGGBB texture with one level, all pixels 0.
    virtual HTEXTURE Texture_Create(int width, int height) = 0;
    // Decodes a PNG, JPG, TGA or BMP file held in memory; 0 on failure.
    virtual HTEXTURE Texture_LoadFromMemory(const void* data, size_t size, hgeTextureInfo* info) = 0;
    // Starts decoding such a texture's pixels on a worker thread, for a
    // picture wanted soon while the caller goes on (the first screen's,
    // while the window opens); its first use waits for the decode.
    virtual void Texture_DecodeAhead(HTEXTURE tex) = 0;
    // Readies a texture for its first draw a step at a time, for pictures a
    // screen about to come up will show, readied over the frames before it:
    // true once nothing is left to do; a picture evicted since its last
    // draw only with evicted_too. See TextureStore::Ready.
    virtual bool Texture_Ready(HTEXTURE tex, bool evicted_too = false) = 0;
    // Lets the device's copy of a picture loaded from a file go now, for
    // one that a closed screen leaves loaded: it would otherwise hold memory
    // beside the next screen's pictures until idle a while. It is decoded
    // again if drawn again. See TextureStore::Evict.
    virtual void Texture_Evict(HTEXTURE tex) = 0;
    virtual void Texture_Free(HTEXTURE tex) = 0;
    virtual int Texture_GetWidth(HTEXTURE tex, bool original = false) = 0;
    virtual int Texture_GetHeight(HTEXTURE tex, bool original = false) = 0;
    // Pixels as 0xAARRGGBB words, rows top to bottom, pitch = surface width.
    // A zero width or height locks the whole texture.
    virtual uint32_t* Texture_Lock(HTEXTURE tex, bool read_only = true, int left = 0, int top = 0,
                                   int width = 0, int height = 0) = 0;
    virtual void Texture_Unlock(HTEXTURE tex) = 0;

    // System pointer: a Windows IDC_* number (32512 arrow ...), or 0 to hide it.
    virtual void Cursor_SetSystem(int idc) = 0;

protected:
    virtual ~HGE() = default;
};

// Makes (or shares) the interface; version must be HGE_VERSION.
HGE* hgeCreate(int version);

namespace platform {
// Replaces the implementation hgeCreate makes (tests install the fake).
// Passing null restores the real one.
void SetHgeFactory(HGE* (*factory)());
}  // namespace platform
