// What a player can own besides books, with its looks. The master data and the item atlases are made from these lists.
local art = import 'art.libsonnet';
local theme = art.theme;

local item(name, icon, color, desc) = { name: name, icon: icon, color: color, desc: desc };
local numbered(first, list) = std.mapWithIndex(function(i, entry) entry { id: first + i }, list);

{
  picture(item, size=70): art.picture(size, size, art.figure(item.icon, size / 2, size * 0.49, size * 0.92, item.color)),

  money: item('Coins', 'two-coins', '#f0b030', 'Pays for unlocking the powers of your books.'),
  premium: item('Starstones', 'cut-diamond', '#58c8f0', 'Calls new books down from the high shelves.'),
  ticket: item('Library Ticket', 'ticket', theme.pink, 'Good for one summoning.'),

  // `type` is that of BattleItemDef, and `price` is in starstones.
  battleItems: numbered(0, [
    item('Phoenix Quill', 'feather', theme.orange, 'Brings you back into the battle.') { type: 0, price: 5 },
    item('Bold Ink', 'fire-bottle', theme.red, 'Raises your attack for a while.') { type: 1, price: 2 },
    item('Honey Tea', 'heart-bottle', theme.pink, 'Restores half of your HP.') { type: 2, price: 2 },
    item('Blotting Herb', 'curled-leaf', theme.green, 'Cures poison.') { type: 3, price: 1 },
    item('Waking Bell', 'ringing-bell', '#f0c840', 'Cures paralysis.') { type: 4, price: 1 },
  ]),

  // Ids 1 to 4 belong to the four jobs, and so do 5 to 8.
  materials: numbered(1, [
    item('Red Ink', 'quill-ink', theme.red, 'Knights write their oaths with it.') { grade: 0 },
    item('Violet Ink', 'quill-ink', theme.purple, 'It smells faintly of lavender.') { grade: 0 },
    item('Blue Ink', 'quill-ink', theme.blue, 'It never blots a calculation.') { grade: 0 },
    item('Green Ink', 'quill-ink', theme.green, 'Legible by moonlight only.') { grade: 0 },
    item('Ember Seal', 'wax-seal', theme.red, 'The wax is still warm.') { grade: 1 },
    item('Rose Seal', 'wax-seal', theme.purple, 'It closed a letter that was never sent.') { grade: 1 },
    item('Frost Seal', 'wax-seal', theme.blue, 'Cold to the touch, and perfectly round.') { grade: 1 },
    item('Ivy Seal', 'wax-seal', theme.green, 'It grows back when it is broken.') { grade: 1 },
    item('Fine Vellum', 'tied-scroll', '#e0c080', 'Smooth enough for the smallest hand.') { grade: 2 },
    item('Silver Clasp', 'gem-pendant', '#b0c0e0', 'Keeps a restless book shut at night.') { grade: 2 },
    item('Gold Leaf', 'laurel-crown', '#f0b030', 'For the first letter of a great story.') { grade: 3 },
    item('Stardust', 'crystal-cluster', theme.teal, 'Swept from the topmost shelf.') { grade: 4 },
  ]),

  triggers: numbered(1001, [
    item('Brass Key', 'key', '#e0a850', 'Opens a reading room that is not on the map.'),
    item('Moon Key', 'skeleton-key', '#b0c0f0', 'Opens the sealed stacks.'),
  ]),
}
