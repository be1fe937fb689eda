// The effects that the client plays by name.
local s = import 'sound.libsonnet';

local on(instrument) = function(notes, volume=1, slide=null)
  s.track(if slide == null then instrument else instrument { slide: slide }, notes, volume);
local bell = on(s.bell), box = on(s.musicBox), wood = on(s.wood), harp = on(s.harp), pluck = on(s.pluck);
local flute = on(s.flute), horn = on(s.horn), buzz = on(s.buzz), drum = on(s.drum), hiss = on(s.hiss), wind = on(s.wind);

local click(tracks) = s.effect(tracks, level=0.28, room=0);
local effect = s.effect;
local jingle(tracks) = s.effect(tracks, level=0.5, room=0.4);

{
  btn_normal: click([wood('A5:0.6')]),
  btn_ok: click([wood('G5:0.6 D6:1'), bell('-:0.6 D6', 0.3)]),
  btn_cancel: click([wood('E5:0.6 B4:1')]),
  btn_open: click([harp('D5:0.4 A5 D6:0.6'), wind('C6:1', 0.2, 10)]),
  btn_close: click([pluck('A5:0.4 D5:0.8'), wind('C7:0.8', 0.2, -10)]),
  btn_push: click([wood('D5:0.6'), hiss('C7:0.3', 0.3)]),
  change_scene: click([wind('G5:1.6', 1, 16), hiss('-:1.6 C7:0.5', 0.6)]),
  gauge_up: click([wood('C6:0.4 D6 E6 G6')]),
  deck_set: effect([drum('G3:0.8'), pluck('-:0.3 G5:1', 0.6)]),
  buy_item: effect([bell('B6:0.6 E7:2'), hiss('C8:0.4', 0.3)], level=0.3),
  present_open: jingle([hiss('C6:0.6', 0.6), box('-:0.6 F5:0.7 A5 C6 F6:2')]),
  mission_clear: jingle([horn('G4:1 C5 E5 G5:1.5 E5:0.7 G5+C6:4'), bell('-:5.2 C7:3', 0.4)]),
  player_rankup: jingle([horn('C5:1 C5 C5 F5:3 G5:1.5 A5+F5+C6:6'), harp('-:7.5 F5:0.6 A5 C6 F6 A6', 0.7)]),
  material_exchange: effect([pluck('E5:0.7 B4 F#5 C#5 G#5'), bell('-:3.5 E6+B6:3', 0.7)]),
  unlock_start: effect([hiss('C5:0.8 G5'), wood('-:1.6 C4:1'), bell('-:2.6 G5:1 D6:3', 0.7)]),
  archive_start_buildup: effect([flute('C4:6', 1, 19), wind('C5:6', 0.5, 24)]),
  archive_buildup: effect([drum('C3:1'), bell('C5+G5+E6:4', 0.6)]),
  archive_sell: effect([bell('E7:0.5 C7 D7 G6:1.5')], level=0.3),
  archive_levelup: jingle([harp('D5:0.7 F#5 A5 D6 A5 D6+F#6:3')]),

  talk_open_window: click([flute('E5:0.8', 1, 5)]),
  talk_shake: effect([drum('A2:0.7 G2 A2 F2:1.5'), wind('C3:3', 0.6)]),
  matching_entry: effect([bell('E5:1.2 A5:2')]),
  matching_leave: effect([bell('A5:1.2 D5:2')], level=0.3),
  matching_quest_starting: jingle([horn('D4:1.5 A4 D5+A4:4'), drum('D3:1.5 D3 D3:2', 0.8)]),
  message_send: click([flute('G5:1', 1, 12)]),
  message_receive: click([bell('C6:0.9 G6:1.5')]),
  message_stamp: click([drum('C5:0.5', 1, 9), wood('-:0.5 E6:0.6', 0.6)]),
  union_organize: jingle([horn('F4:2 F4+A4 F4+A4+C5 F4+C5+F5:5')]),
  union_dissolve: jingle([harp('A5:2 F5 D5 A4+D4:4')]),
  event_start: jingle([horn('A4:1 A4 E5:2 D5:1 E5+A5:4'), hiss('C6:1 C6 C6:2', 0.4)]),
  event_result_higher_rank: jingle([horn('E5:1 G#5 B5 E6:2 B5:1 E6+G#5:5'), bell('-:6 E6:0.7 G#6 B6:3', 0.5)]),
  event_result_normal: jingle([harp('E5:1.5 G#5 B5+E5:4')]),

  // A new book: it is called, it shows itself, and its rarity is told.
  S6: jingle([harp('C4:0.9 D4 E4 G4 A4 C5 D5:0.7 E5 G5 A5 C6 D6 E6:2'), wind('C5:11', 0.3, 24)]),
  S1: jingle([drum('C3:2'), bell('C5+G5+D6:6'), wind('C7:4', 0.4, -12)]),
  S7: jingle([box('G5:1.2 B5 D6+G6:4')]),
  S2: jingle([horn('D5:1 F#5 A5 D6+A5+F#5:7'), box('-:3 D6:0.7 F#6 A6 D7 A6 D7:3', 0.8), drum('-:3 D3:2')]),

  quiz_choice: click([pluck('F5:0.6 C6:1')]),
  quiz_answer: effect([bell('D5:0.9 G5+D6:2'), drum('G3:0.9 G3', 0.5)]),
  quiz_correct: effect([bell('E6:1.1 C6 E6 G6:2.5')]),
  quiz_incorrect: effect([buzz('Eb3:1.3 -:0.4 C3:2.6')], level=0.3),
  quiz_get: click([box('A5:0.5 E6 A6:1')]),
  quiz_timeup: effect([bell('A4:2 F4 D4:4')]),
  quiz_collabo_start: jingle([horn('C5:1 F5 G5 C6+G5:4'), drum('C3:1 C3 C3 F3:2', 0.7)]),
  quiz_collabo_correct: jingle([bell('C6:0.8 E6 G6 C7+E6:3')]),
  quiz_collabo_incorrect: effect([horn('G3:1.6 F#3 F3:4')], level=0.34),
  quiz_collabo_countdown1: effect([bell('G5:1.5'), wood('G4:1')]),
  quiz_collabo_countdown2: effect([bell('E5:1.5'), wood('E4:1')]),
  quiz_collabo_countdown3: effect([bell('C5:1.5'), wood('C4:1')]),
  quiz_collabo_breakjem_fill: click([box('E6:0.5 F#6 B6:1')]),
  quiz_collabo_breakjem_hit: effect([bell('B6+F7:0.4 G#6+D7:1'), hiss('C8:1', 0.9)], level=0.32),
  quiz_collabo_breakjem_miss: click([wood('F3+B3:1')]),
  quiz_collabo_fillletters_chosen: s.effect([wood('E6:0.2')], level=0.14, room=0),
  quiz_collabo_fillletters_release: click([wood('B4:0.5', 1, -4)]),
  quiz_collabo_fillletters_correct: effect([harp('A5:0.6 C#6 E6 A6:2')]),
  quiz_collabo_fillletters_incorrect: effect([pluck('A3+Bb3:1.2 A3+Bb3:2')], level=0.34),
  quiz_collabo_ox_correct: effect([bell('B5:1 F#6:2.5')]),
  quiz_collabo_ox_incorrect: effect([buzz('B2+F3:3')], level=0.28),
  quiz_collabo_survival_other_answer: click([wood('C5:0.5 F5:0.8')]),

  battle_attack_normal: effect([drum('E3:1.2'), hiss('G5:1', 0.8)]),
  battle_attack_scratch: effect([hiss('C7:0.6 A6 F6:1', 1, -6)]),
  battle_attack_slash: effect([wind('G7:1.2', 1, -20), bell('-:0.6 B6:0.8', 0.25)]),
  battle_attack_magic1: effect([flute('A4:2', 0.6, 24), bell('-:1.8 A5+Eb6:2'), drum('-:1.8 A2:1.5')]),
  battle_attack_magic2: effect([bell('F6:0.5 D6 B5 G#5 F5:1'), wind('-:1.5 C5:3', 1, -18)]),
  battle_attack_poison: effect([drum('C4:0.7 F4 D4 G4 Eb4:1', 1, 9)]),
  battle_paralysis: effect([buzz('A5:0.3 Eb5 A5 Eb5 Bb5 E5 Bb5 E5'), hiss('C8:0.6 C8 C8 C8', 0.6)], level=0.26),
  battle_damaged: effect([drum('A2:2'), hiss('C4:1.5', 0.9)], level=0.5),
  battle_die: effect([horn('E4:1.5 C4 A3:5', 1, -1), drum('-:3 A2:2')]),
  battle_heal: jingle([box('G5:0.7 B5 D6 F#6 A6:2')]),
  battle_revival: jingle([harp('C4:0.8 G4 C5 E5 G5 C6:2'), flute('-:4 E6+G5:5', 0.5)]),
  battle_buff: effect([flute('C5:1.2 E5 G5:1.6', 1, 4)], level=0.34),
  battle_debuff: effect([flute('G4:1.2 Eb4 C4:1.6', 1, -4)], level=0.34),
  battle_change_state: effect([bell('D5:0.8 G#5 D5 G#5:2')]),
  battle_hurryup: effect([horn('A5:0.8 E5 A5 E5 A5 E5:1.5')], level=0.34),
  battle_pinch: effect([drum('G2:1.6 E2:3.4 G2:1.6 E2:2'), buzz('Bb4:2 -:3 Bb4:2', 0.2)]),
  battle_log: s.effect([wood('G6:0.3')], level=0.14, room=0),
  battle_item: effect([drum('G4:0.6', 1, 12), box('-:0.7 D6:0.6 G6:2')]),
  battle_start: jingle([horn('A3+E4:1.2 A3+E4 A4+E4+C5:5'), drum('A2:1.2 A2 A2:2'), wind('-:2.4 C7:4', 0.4)]),
  battle_skill_getpoint: click([bell('F#6:0.5 B6:1')]),
  battle_skill_chance: jingle([bell('E5:0.6 A5 B5 E6 B5 E6+A6:3')]),
  battle_result_move: click([wind('C6:1.2', 1, 7)]),
  battle_result_up: effect([pluck('G5:0.6 A5 B5 D6:1.5')]),
  battle_result_mvp: jingle([horn('Bb4:1 D5 F5 Bb5+F5:5'), bell('-:3 Bb6:1 F6 Bb6:3', 0.4)]),
  enemy_appear: effect([wind('C3:4', 1, 14), horn('-:2 D3+G#3:3', 0.4)]),
  enemy_die: effect([wind('C6:4', 1, -30), drum('D3:2'), bell('-:2 A6:0.6 E6 B5:1', 0.2)]),
  enemy_rotation: effect([wind('E5:1.4 A5', 1, 7)], level=0.3),
  enemy_simple_skill: effect([horn('C3+F#3:3', 1, 5), hiss('-:2.6 C5:1')]),

  // The battle is won; the party makes ready.
  B25: jingle([
    horn('G4:1.3 C5 E5 G5:2.6 F5:1.3 A5:2.6 B5:1.3 C6:9'),
    horn('-:3.9 C4+E4 F4+C5:2.6 G4+D5 C4+G4+E5:7.7', 0.4),
    drum('-:3.9 C3 F3:2.6 G3 C3', 0.9),
  ]),
  B30: jingle([drum('D3:1.5 D3:0.75 D3 D3:1.5 A2:3'), horn('-:3 D4:1.5 A4+D4:5', 0.7)]),
}
