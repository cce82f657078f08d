// The fixed messages of the error box, as Shift-JIS bytes.
#include "platform/messages.h"

const char gMsgCaption[] = "\x83v\x83\x8d\x83g\x83^\x83" "C\x83v";  // プロトタイプ; the window title and the error box's caption
const char gMsgWindowClass[] = "\x83" "E\x83" "B\x83\x93\x83h\x83" "E\x83N\x83\x89\x83X\x82\xcc\x93o\x98^\x83G\x83\x89\x81[";  // ウィンドウクラスの登録エラー
const char gMsgWindowCreate[] = "\x83" "E\x83" "B\x83\x93\x83h\x83" "E\x82\xcc\x8d\xec\x90\xac\x83G\x83\x89\x81[";  // ウィンドウの作成エラー
const char gMsgDisplayDevice[] = "DirectDrawCreate\x82\xcc\x8e\xb8\x94s";  // DirectDrawCreateの失敗
const char gMsgCooperativeLevel[] = "SetCooperativeLevel\x82\xcc\x8e\xb8\x94s";  // SetCooperativeLevelの失敗
const char gMsgDisplayMode[] = "\x83" "f\x83" "B\x83X\x83v\x83\x8c\x83" "C\x83\x82\x81[\x83h\x82\xcc\x90\xdd\x92\xe8\x83G\x83\x89\x81[";  // ディスプレイモードの設定エラー
const char gMsgCreateSurface[] = "CreateSurface\x82\xcc\x8e\xb8\x94s";  // CreateSurfaceの失敗
const char gMsgMusicPerformance[] = "DirectMusicPerformance\x83I\x83u\x83W\x83" "F\x83N\x83g\x82\xcc\x8d\xec\x90\xac\x83G\x83\x89\x81[";  // DirectMusicPerformanceオブジェクトの作成エラー
const char gMsgMusicLoader[] = "DirectMusicLoader\x83I\x83u\x83W\x83" "F\x83N\x83g\x82\xcc\x8d\xec\x90\xac\x83G\x83\x89\x81[";  // DirectMusicLoaderオブジェクトの作成エラー
const char gMsgMusicLoad[] = "\x89\xb9\x8ay\x82\xcc\x83\x8d\x81[\x83h\x83G\x83\x89\x81[";  // 音楽のロードエラー
const char gMsgSoundCreate[] = "DirectSoundCreate\x82\xcc\x8e\xb8\x94s";  // DirectSoundCreateの失敗
const char gMsgSoundLoad[] = "\x83T\x83" "E\x83\x93\x83h\x82\xcc\x83\x8d\x81[\x83h\x83G\x83\x89\x81[";  // サウンドのロードエラー
const char gMsgInputCreate[] = "DirectInputCreate FAILED";  // DirectInputCreate FAILED
const char gMsgKeyboardCreate[] = "CreateDevice FAILED";  // CreateDevice FAILED
const char gMsgImageLoad[] = "\x83" "C\x83\x81\x81[\x83W\x82\xcc\x83\x8d\x81[\x83h\x83G\x83\x89\x81[";  // イメージのロードエラー
