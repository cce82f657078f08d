// The story and the menu's pages, in the order the game shows them. Scenes
// draw their lines 34 cells to a row in a window four rows high; the menu's
// pages are 30 cells by 16 rows. The cast: Ren, a hot-headed young fighter;
// Mira, his bright, teasing friend; Tobi, a polite younger boy who studies
// every fight; Souma, Ren's curt rival; Vera, who keeps the hill temple's
// wooden stage at dusk and raises a blue wave; Gantetsu, the gruff old
// master who keeps watch on the city's rooftops by night.
// The places are the ones the pictures show (scene_places_data.cpp): the
// dojo, the home town by day with the fields beyond it (stages 1 and 4), the
// hill temple at dusk (stage 2), the city's rooftops at night (stage 3).
// Mira and Tobi are in no meeting or fight of the first story: Ren goes
// alone, they follow him and catch up only after a fight.
#include "texts.h"

const TextRow gTextRows[] = {
    // ---- The dojo: Ren shows his punch, kick and sweep to Mira and Tobi -------
    {"gSP1.txt", "見てたか、今の突き、蹴り、足払い！　毎朝の稽古の成果だぞ。\nキーボードなら、まずＺキーを押して、Ｊキーで話を進めてくれ。\nＫキーなら、説明はここで飛ばせるぞ。"},  // Ren, after the demonstration
    {"gSP2.txt", "はいはい、形はきれいだったよ。最初のが突き、ボタン１ね。\nキーボードならＪキー。出が速いから、近づく相手を止められるよ。"},  // Mira: the punch
    {"gSP3.txt", "次が蹴りです。ボタン２、キーボードならＫキーで出ます。\n突きより遅いけど遠くまで届いて、当たれば相手を大きく押し返せます。"},  // Tobi: the kick
    {"gSP5.txt", "最後のが足払い。下を押しながら蹴るの。ＣキーとＫキーだよ。\n立っている相手の足元をすくえるから、低く攻めたいときに。"},  // Mira: the crouching kick
    {"gSP6.txt", "相手の方へ入れながら突くと、一歩踏みこんだ突きになります。\n上に入れれば跳んで、空中で一度だけ突きか蹴りが出せます。"},  // Tobi: forward punch and jumps
    {"gSP7.txt", "画面の下のゲージが満ちたら、ボタン３かＬキーで必殺技！\n当たると点数がコインになって散らばるから、拾い集めてね。"},  // Mira: the gauge special
    {"gSP8.txt", "それからダッシュだ。Ｕキーで前へ、Ｉキーで後ろへ一気に動ける。\nＶキーとＸキーなら右と左だ。ジョイスティックならボタン４と６。"},  // Ren: dashes
    {"gSP9.txt", "ステージに出る箱も見逃さないで。中の巻物か青い玉を拾うと、\nボタン３が特別な技になるよ。ハートなら元気が戻るからね。"},  // Mira: the items
    {"gSP10.txt", "よし、行こう！　夜の都の屋根に立つ老拳士、ガンテツに勝ってみせる。\n勝てば一人前の拳士だって、師匠も認めてくれるはずだ。"},  // Ren sets out
    {"gSP11.txt", "都へは町を抜けて、丘の山寺を越えて行きます。\n山寺で日が暮れて、都に着くのは夜ですね。\n僕とミラは、後から追いかけます。"},  // Tobi, the way to the city

    // ---- The town by day: Souma stops Ren, but will not fight him yet -----------
    {"gS1P1.txt", "レン、都へ行くつもりか。夜の屋根に立つガンテツは甘くないぞ。\nお前の拳で、あの大男に届くと思っているのか。"},  // Souma
    {"gS1P2.txt", "ソウマか。届くかどうか、やってみなきゃわからないだろ。\nなんなら、ここでお前と勝負してもいいぜ。"},  // Ren
    {"gS1P7.txt", "今のお前とやる気はない。まずは丘の山寺のヴェラを越えてみせろ。\n帰ってきたら、そのときは相手をしてやる。"},  // Souma leaves
    {"gS1P3.txt", "……くっ、やるじゃないか。いいだろう、この先へ通してやる。\n丘の山寺のヴェラは、俺より手ごわいぞ。"},  // Souma, beaten by Ren on the fields beyond the town

    // ---- Any lost fight, to whichever opponent and wherever: Mira and Tobi ------
    // ---- catch up with Ren after it and pick him up --------------------------
    {"gS1P5.txt", "レン、しっかりして！　やっと追いついたと思ったら……。\n今日は、ここまでみたいだね。一度道場に帰って、一から出直そう。"},  // Mira
    {"gS1P6.txt", "どんな相手だったか、帰り道にくわしく聞かせてください。\n一緒に作戦を立てれば、次はきっと勝てます。"},  // Tobi

    // ---- The hill temple at dusk: Vera, on the temple's wooden stage -------------
    {"gS2P1.txt", "あら、夕暮れの山寺にお客さんなんて珍しいわね。都へ行くの？\nそれなら、この舞台で私の青い波を越えてからになさい。"},  // Vera
    {"gS2P2.txt", "あんたがヴェラか。波だろうと何だろうと、おれは止まらない。\nくぐり抜けて、近づいて、打つだけだ。勝負だ！"},  // Ren
    {"gS2P3.txt", "ふふ、参ったわ。波を恐れずにまっすぐ向かってくるなんて。\nガンテツは今夜も、都の屋根の上であなたを待っているわ。"},  // Vera, beaten
    {"gS2P5.txt", "ありがとう、ヴェラ。こんなに手ごわい相手は初めてだった。\n次はガンテツだ。月が高くなる前に、都へ行ってみせる。"},  // Ren

    // ---- The city's rooftops at night: Gantetsu ----------------------------------
    {"gS3P1.txt", "よく来たな、小僧。わしが夜ごとこの都の屋根を守る、ガンテツだ。\nわしの拳は鉄も同じ。迷いのある技など通らんぞ。"},  // Gantetsu
    {"gS3P2.txt", "迷いなんかない。ここまで来たのは、あんたに勝つためだ。\nいくぞ、ガンテツ！"},  // Ren
    {"gS3P3.txt", "……見事だ。わしが膝をついたのは、もう何年ぶりになるか。\nレン、お前の拳、しかと受け止めた。今日から一人前の拳士だ。"},  // Gantetsu, beaten
    {"gS3P5.txt", "やった……！　ありがとう、ガンテツ。でも、ここで終わりじゃない。\nおれはもっと、もっと強くなってみせる。"},  // Ren

    // ---- The ending, on the rooftop before dawn: the friends catch up -----------
    {"gS5P1.txt", "レン、やっと追いついた！　……えっ、本当にガンテツに勝っちゃったの？\n屋根の下の通りまで、すごい音が響いてたよ。"},  // Mira
    {"gS5P2.txt", "どうやって勝ったんですか？　あの朝、道場で見せてくれた技ですか？\n突きも、蹴りも、足払いも？"},  // Tobi
    {"gS5P3.txt", "ああ、あの朝の技だけで戦ったよ。一人だったけど、ずっと思い出してた。\nミラとトビの説明が、全部おれの力になったんだ。"},  // Ren
    {"gS5P5.txt", "えへへ。じゃあ町に帰ったら、みんなでお祝いしよう！\nソウマにも知らせてあげなくちゃね。"},  // Mira
    {"gS5P6.txt", "ああ。ソウマとの約束もある。帰ったら、今度こそあいつと本気の勝負だ。"},  // Ren
    {"gS5P7.txt", "もう次の勝負の話？　ほんとに、レンはじっとしていられないんだから。"},  // Mira
    {"gS5P8.txt", "見てください、月が傾いてきました。もうすぐ夜明けです。"},  // Tobi
    {"gS5P9.txt", "帰ろう、三人で。道場のみんなが待ってるよ。"},  // Mira
    {"gS5P10.txt", "ああ、帰ろう。ガンテツには勝ったけど、これで終わりじゃない。\nおれたちの道は、ここから始まるんだ。"},  // Ren, the last word

    // ---- The second story: back in town, Souma keeps his word --------------------
    {"yS1P1.txt", "戻ったか、レン。あのガンテツに勝ったそうだな。\nキーボードなら、まずＺキーを押して、Ｊキーで話を進めろ。\n約束どおり、今日こそ町外れの野原で俺と勝負だ。"},  // Souma; a keyboard player learns in the second row, as in the tutorial, that Z comes first
    {"yS1P2.txt", "ああ、待たせたな、ソウマ。逃げも隠れもしない。全力でいくぞ！"},  // Ren
    {"yS1P3.txt", "わたしたち、すぐそばで見てるからね。二人とも、けがだけはしないでよ！"},  // Mira
    {"yS1P4.txt", "ソウマさんは守りが固くて、すきを見せると鋭く返してきます。\nレン、あせらずにいきましょう。"},  // Tobi
    // After the bout, won or lost alike: every line reads right either way.
    {"yS2P1.txt", "……ふう。どちらが勝ってもおかしくない勝負だったな、レン。\n次に拳を交えるときまで、互いにもっと腕を磨いておこう。"},  // Souma
    {"yS2P2.txt", "すごかった！　二人とも、最後まで一歩も引かなかったね。"},  // Mira
    {"yS2P3.txt", "今日の勝負は、ひとつ残らず僕のノートに書いておきます。\n次はもっといい作戦を考えますね。"},  // Tobi
    {"yS2P4.txt", "ありがとう、ソウマ。またやろう。次も、その次も、全力でな！"},  // Ren

    // ---- The menu's pages ----------------------------------------------------------
    {"mE2P1.txt",
     "遊び方　１／４　キーボード\n"
     "\n"
     "キーボードで戦うときは、最初にＺキーを押してください。\n"
     "Ａキーでジョイスティックに戻ります。\n"
     "\n"
     "Ｅ　Ｒ　Ｔ　左上・上・右上へ跳ぶ\n"
     "Ｄ　Ｆ　　　左・右へ歩く\n"
     "Ｃ　　　　　しゃがむ\n"
     "Ｊ　　　　　突き\n"
     "Ｋ　　　　　蹴り\n"
     "Ｌ　　　　　必殺技\n"
     "Ｕ　Ｉ　　　前・後ろへダッシュ\n"
     "Ｖ　Ｘ　　　右・左へダッシュ\n"
     "相手の方へ押しながらＪで踏みこみ突き、\n"
     "Ｃを押したままＫで足払い。\n"
     "Ｊか→で次のページ、Ｋで前のページへ。"},  // how to play: the keyboard pad
    {"mE2P2.txt",
     "遊び方　２／４　ジョイスティックとキー\n"
     "スティック　　歩く・跳ぶ・しゃがむ\n"
     "ボタン１　　　突き\n"
     "ボタン２　　　蹴り\n"
     "ボタン３　　　必殺技\n"
     "ボタン４・５　前へダッシュ\n"
     "ボタン６・７　後ろへダッシュ\n"
     "ボタン８・１０　戦いをやめてメニューへ\n"
     "\n"
     "メニューでは↑↓で選びます。\n"
     "Ｊ・→・右シフト・右コントロールで決め、←で戻ります。\n"
     "テンキーの０はＫと同じです。\n"
     "\n"
     "Ｅｎｔｅｒ　ロゴからやり直す（曲も始まる）\n"
     "Ｅｓｃ　　　ゲームを終える\n"
     "Ｑ　Ｗ　　　ダウン時の拡大表示あり・なし"},  // how to play: the joystick, the menu keys, the keys that work anywhere
    {"mE2P3.txt",
     "遊び方　３／４　練習\n"
     "\n"
     "メニューの「ＰＲＡＣＴＩＣＥ」は終わりのない練習の戦いです。はじめ相手は動きません。\n"
     "\n"
     "１　相手が本気で戦う\n"
     "２　相手は受けて返すだけ\n"
     "３　相手は動かない\n"
     "４　曲を流す　　　５　曲を止める\n"
     "６　点数を０に戻す\n"
     "７　時間を進める　８　時間を止める\n"
     "９　練習をやめてメニューへ\n"
     "Ｆ１　昼　Ｆ２　夕暮れ　Ｆ３　夜\n"
     "Ｆ４　昼、Ｆ８　夜（ミラとトビが見物）\n"
     "Ｆ５　ソウマ　Ｆ６　ヴェラ　Ｆ７　ガンテツ\n"
     "相手は、技の途中や空中では替わりません。"},  // how to play: the practice keys
    {"mE2P5.txt",
     "遊び方　４／４　登場人物\n"
     "\n"
     "■レン（ＲＥＮ）\n"
     "まっすぐな突きと蹴りの若い拳士。\n"
     "ゲージが満ちるとＬで必殺技を出す。\n"
     "巻物を拾えば突進、青い玉なら連打の技になる。\n"
     "■ソウマ（ＳＯＵＭＡ）\n"
     "レンの好敵手。守りが固く、こちらの技のすきに鋭く返してくる。\n"
     "■ヴェラ（ＶＥＲＡ）\n"
     "丘の山寺の舞台に立つ拳士。ゲージが満ちると青い波を起こす。\n"
     "跳びこんでくる相手は、素早く迎え撃つ。\n"
     "■ガンテツ（ＧＡＮＴＥＴＳＵ）\n"
     "夜の都の屋根を守る老拳士。重い拳で迷わず攻める。\n"
     "一撃を受けてひるんだ相手には、ためた大技を打ちこむ。"},  // how to play: the fighters
    {"mE8P1.txt",
     "ノート\n"
     "■道具と点数\n"
     "ステージの箱から道具が出てきます。\n"
     "巻物と青い玉はＬの技を変え、ハートは体力を戻します。\n"
     "爆弾は点になりますが、持ったまま打たれると倒されます。\n"
     "必殺技が当たると点数がコインになって散らばります。\n"
     "触れて集めましょう。\n"
     "■ハイスコア\n"
     "物語を終えたら、次に物語か練習を始める前に\n"
     "「ＨＩＧＨ　ＳＣＯＲＥＳ」を開いてください。その物語で\n"
     "一番高かった点が、表のどれかより高く、同じ点が表に\n"
     "ないときだけ載ります。表ははじめ５００００点が三つ。\n"
     "練習の点は載らず、ゲームを終えると表は消えます。\n"
     "■制作　ハルヴォリック（ＨＡＬＶＯＲＩＣＫ）\n"
     "ハルヴォリック・チームが作りました。\n"
     "絵も文も曲も、このゲームのためのものです。"},  // notes: items, how a score enters the table, credits
    {"mE3P1.txt",
     "第二の物語　町の約束\n"
     "\n"
     "ガンテツとの戦いから数日。\n"
     "町に帰ったレンの前に、好敵手のソウマが現れた。\n"
     "「帰ってきたら、相手をしてやる」\n"
     "都へ向かう日に交わした、あの約束を果たすときが来たのだ。\n"
     "ミラとトビが見守る中、町外れの野原で二人の勝負が始まる。\n"
     "\n"
     "キーボードで遊ぶときは、先にＺキーを押してください。\n"
     "話はＪキーで進みます。\n"
     "\n"
     "Ｊか→を押すと、絵のあとで物語が始まります。\n"
     "←でメニューに戻ります。"},  // the second story's introduction
    // Pages that no menu row opens.
    {"mE5P1.txt", "レン、ミラ、トビの三人は、同じ道場で育った幼なじみです。"},
    {"mE5P2.txt", "夜の都の屋根を守るガンテツは、\n若い拳士の挑戦をいつでも受けて立ちます。"},
    {"mE7P1.txt", "ハルヴォリックで遊んでくれて、ありがとう。"},
};

const int gTextRowCount = int(sizeof gTextRows / sizeof gTextRows[0]);
