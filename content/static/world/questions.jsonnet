// The bank of questions that battles draw from. Every one is a fact that a player can look up. Only the stand-in
// reads this file; the genres are those of master/quizzes.jsonnet.
local q = import 'questions.libsonnet';

local SCIENCE = 1, HISTORY = 2, GEOGRAPHY = 3, ARTS = 4, EVERYDAY = 5, SPACE = 6, NATURE = 7, ANTIQUITY = 8;
local INVENTIONS = 9, CAPITALS = 10, LANDSCAPES = 11, LITERATURE = 12, MUSIC = 13, FOOD = 14, SPORTS = 15;

local capitals = q.table(CAPITALS, function(country) 'What is the capital of ' + country + '?', [
  ['France', 'Paris', 0], ['Japan', 'Tokyo', 0], ['Italy', 'Rome', 0], ['Spain', 'Madrid', 0],
  ['Germany', 'Berlin', 0], ['Egypt', 'Cairo', 0], ['Russia', 'Moscow', 0], ['the United Kingdom', 'London', 0],
  ['Greece', 'Athens', 1], ['Portugal', 'Lisbon', 1], ['Ireland', 'Dublin', 1], ['Norway', 'Oslo', 1],
  ['Sweden', 'Stockholm', 1], ['Austria', 'Vienna', 1], ['Argentina', 'Buenos Aires', 1], ['Thailand', 'Bangkok', 1],
  ['Canada', 'Ottawa', 2], ['Australia', 'Canberra', 2], ['Brazil', 'Brasília', 2], ['Turkey', 'Ankara', 2],
  ['Switzerland', 'Bern', 2], ['South Korea', 'Seoul', 1], ['India', 'New Delhi', 1], ['Kenya', 'Nairobi', 2],
  ['Peru', 'Lima', 2], ['Finland', 'Helsinki', 2], ['Poland', 'Warsaw', 2], ['Hungary', 'Budapest', 2],
  ['New Zealand', 'Wellington', 3], ['Morocco', 'Rabat', 3], ['Vietnam', 'Hanoi', 3], ['Chile', 'Santiago', 3],
  ['Colombia', 'Bogotá', 3], ['Nigeria', 'Abuja', 3], ['Pakistan', 'Islamabad', 3], ['Iceland', 'Reykjavík', 3],
  ['Mongolia', 'Ulaanbaatar', 4], ['Kazakhstan', 'Astana', 4], ['Laos', 'Vientiane', 4], ['Myanmar', 'Naypyidaw', 4],
  ['Tanzania', 'Dodoma', 4], ['Sri Lanka', 'Sri Jayawardenepura Kotte', 4],
]);

local elements = q.table(SCIENCE, function(symbol) 'Which chemical element has the symbol ' + symbol + '?', [
  ['O', 'Oxygen', 0], ['H', 'Hydrogen', 0], ['C', 'Carbon', 0], ['N', 'Nitrogen', 0], ['He', 'Helium', 0],
  ['Fe', 'Iron', 1], ['Au', 'Gold', 1], ['Ag', 'Silver', 1], ['Na', 'Sodium', 2], ['K', 'Potassium', 2],
  ['Pb', 'Lead', 2], ['Cu', 'Copper', 1], ['Hg', 'Mercury', 2], ['Sn', 'Tin', 3], ['W', 'Tungsten', 3],
  ['Sb', 'Antimony', 4], ['Zn', 'Zinc', 2], ['Ca', 'Calcium', 1], ['Cl', 'Chlorine', 1], ['Si', 'Silicon', 2],
  ['Ne', 'Neon', 1], ['Mg', 'Magnesium', 2], ['P', 'Phosphorus', 2], ['S', 'Sulfur', 1], ['U', 'Uranium', 2],
]);

local science = q.written(SCIENCE, [
  ['What is the chemical formula of water?', 'H2O', 'CO2', 'O2', 'H2O2', 0],
  ['At sea level, at what temperature does water boil in degrees Celsius?', '100', '90', '80', '120', 0],
  ['At what temperature does water freeze in degrees Fahrenheit?', '32', '0', '10', '-32', 1],
  ['Which gas do plants take in from the air for photosynthesis?', 'Carbon dioxide', 'Oxygen', 'Nitrogen', 'Helium', 0],
  ['Which gas makes up most of the air we breathe?', 'Nitrogen', 'Oxygen', 'Carbon dioxide', 'Argon', 1],
  ['What is the hardest natural substance?', 'Diamond', 'Quartz', 'Granite', 'Iron', 0],
  ['How many bones are in the adult human body?', '206', '186', '226', '306', 2],
  ['What is the largest organ of the human body?', 'The skin', 'The liver', 'The brain', 'The lungs', 1],
  ['What is the SI unit of force?', 'Newton', 'Joule', 'Watt', 'Pascal', 2],
  ['What is the SI unit of electric resistance?', 'Ohm', 'Volt', 'Ampere', 'Tesla', 2],
  ['What is the pH of pure water at 25 degrees Celsius?', '7', '0', '5', '14', 1],
  ['Which particle in an atom has no electric charge?', 'Neutron', 'Proton', 'Electron', 'Ion', 1],
  ['Roughly how fast does light travel in a vacuum, in kilometres per second?', '300,000', '30,000', '3,000,000', '150,000', 2],
  ['Which blood cells carry oxygen around the body?', 'Red blood cells', 'White blood cells', 'Platelets', 'Plasma cells', 1],
  ['Which element has the atomic number 1?', 'Hydrogen', 'Helium', 'Lithium', 'Carbon', 1],
  ['Which metal is liquid at room temperature?', 'Mercury', 'Lead', 'Aluminium', 'Zinc', 1],
  ['What does DNA stand for?', 'Deoxyribonucleic acid', 'Dinitrogen acid', 'Dextrose nucleic acid', 'Dual nuclear acid', 3],
  ['Who proposed the theory of general relativity?', 'Albert Einstein', 'Isaac Newton', 'Niels Bohr', 'Max Planck', 1],
  ['Who discovered penicillin in 1928?', 'Alexander Fleming', 'Louis Pasteur', 'Marie Curie', 'Joseph Lister', 2],
  ['How many chambers does the human heart have?', '4', '2', '3', '6', 0],
]);

local space = q.written(SPACE, [
  ['Which planet is closest to the Sun?', 'Mercury', 'Venus', 'Mars', 'Earth', 0],
  ['Which is the largest planet of the Solar System?', 'Jupiter', 'Saturn', 'Neptune', 'Earth', 0],
  ['Which planet is known as the Red Planet?', 'Mars', 'Venus', 'Jupiter', 'Mercury', 0],
  ['How many planets are in the Solar System?', '8', '7', '9', '10', 0],
  ['Which planet is famous for its bright rings?', 'Saturn', 'Mars', 'Mercury', 'Venus', 0],
  ['Who was the first person to walk on the Moon?', 'Neil Armstrong', 'Buzz Aldrin', 'Yuri Gagarin', 'John Glenn', 0],
  ['In which year did people first land on the Moon?', '1969', '1961', '1972', '1959', 1],
  ['Who was the first person in space?', 'Yuri Gagarin', 'Neil Armstrong', 'Alan Shepard', 'Valentina Tereshkova', 1],
  ['What is the hottest planet of the Solar System?', 'Venus', 'Mercury', 'Mars', 'Jupiter', 2],
  ['What is the name of our galaxy?', 'The Milky Way', 'Andromeda', 'The Whirlpool', 'The Sombrero', 0],
  ['Which is the closest star to Earth?', 'The Sun', 'Proxima Centauri', 'Sirius', 'Polaris', 1],
  ['Which planet rotates on its side, with its axis tilted about 98 degrees?', 'Uranus', 'Neptune', 'Saturn', 'Jupiter', 3],
  ['What is the largest moon of Saturn?', 'Titan', 'Europa', 'Ganymede', 'Phobos', 2],
  ['What is the largest moon of the Solar System?', 'Ganymede', 'Titan', 'The Moon', 'Callisto', 3],
  ['Which planet has the moons Phobos and Deimos?', 'Mars', 'Jupiter', 'Uranus', 'Neptune', 2],
  ['What was the first artificial satellite, launched in 1957?', 'Sputnik 1', 'Explorer 1', 'Vostok 1', 'Luna 1', 2],
  ['Which space telescope was launched in 1990?', 'Hubble', 'James Webb', 'Kepler', 'Spitzer', 2],
  ['In which year was Pluto reclassified as a dwarf planet?', '2006', '1999', '2011', '1930', 3],
  ['How long does light from the Sun take to reach Earth, roughly?', '8 minutes', '8 seconds', '8 hours', '8 days', 2],
  ['What is the brightest star in the night sky?', 'Sirius', 'Polaris', 'Betelgeuse', 'Vega', 3],
  ['What is the name of the boundary around a black hole from which nothing escapes?', 'The event horizon', 'The corona', 'The heliopause', 'The photosphere', 3],
  ['Which planet takes the longest to orbit the Sun?', 'Neptune', 'Uranus', 'Saturn', 'Jupiter', 2],
  ['Who was the first woman in space?', 'Valentina Tereshkova', 'Sally Ride', 'Mae Jemison', 'Helen Sharman', 3],
  ['What is the Great Red Spot of Jupiter?', 'A storm', 'A volcano', 'A crater', 'A moon', 1],
  ['Which dwarf planet is the largest object in the asteroid belt?', 'Ceres', 'Eris', 'Vesta', 'Makemake', 4],
  ['What is the name of the Mars rover that landed in 2021?', 'Perseverance', 'Curiosity', 'Opportunity', 'Spirit', 4],
  ['How many Earth days does the Moon take to orbit Earth, roughly?', '27', '7', '14', '60', 3],
]);

local animals = q.table(NATURE, function(animal) 'What kind of animal is the ' + animal + '?', [
  ['axolotl', 'Amphibian', 2], ['dolphin', 'Mammal', 0], ['bat', 'Mammal', 0], ['penguin', 'Bird', 0],
  ['salamander', 'Amphibian', 1], ['shark', 'Fish', 0], ['crocodile', 'Reptile', 0], ['tortoise', 'Reptile', 0],
  ['ostrich', 'Bird', 0], ['platypus', 'Mammal', 1], ['seahorse', 'Fish', 2], ['spider', 'Arachnid', 1],
  ['scorpion', 'Arachnid', 2], ['octopus', 'Mollusc', 2], ['snail', 'Mollusc', 1], ['lobster', 'Crustacean', 2],
  ['krill', 'Crustacean', 3], ['whale shark', 'Fish', 3], ['komodo dragon', 'Reptile', 1], ['newt', 'Amphibian', 2],
  ['kiwi', 'Bird', 1], ['pangolin', 'Mammal', 3], ['tick', 'Arachnid', 3], ['slug', 'Mollusc', 2],
  ['caecilian', 'Amphibian', 4], ['tuatara', 'Reptile', 4],
]);

local nature = q.written(NATURE, [
  ['What is the largest animal that has ever lived?', 'The blue whale', 'The African elephant', 'Argentinosaurus', 'The whale shark', 1],
  ['What is the fastest land animal?', 'The cheetah', 'The lion', 'The pronghorn', 'The horse', 0],
  ['What is the tallest animal?', 'The giraffe', 'The elephant', 'The ostrich', 'The moose', 0],
  ['How many legs does an insect have?', '6', '4', '8', '10', 0],
  ['How many legs does a spider have?', '8', '6', '10', '12', 0],
  ['What do caterpillars turn into?', 'Butterflies or moths', 'Beetles', 'Bees', 'Dragonflies', 0],
  ['What is a baby kangaroo called?', 'A joey', 'A kid', 'A cub', 'A calf', 1],
  ['Which bird can fly backwards?', 'The hummingbird', 'The swallow', 'The eagle', 'The sparrow', 2],
  ['What is the largest living bird?', 'The ostrich', 'The emu', 'The albatross', 'The condor', 1],
  ['What is the tallest kind of tree in the world?', 'The coast redwood', 'The baobab', 'The oak', 'The Scots pine', 3],
  ['What gives plants their green colour?', 'Chlorophyll', 'Carotene', 'Melanin', 'Haemoglobin', 1],
  ['What does a panda mostly eat?', 'Bamboo', 'Fish', 'Eucalyptus', 'Berries', 0],
  ['What does a koala mostly eat?', 'Eucalyptus leaves', 'Bamboo', 'Grass', 'Insects', 1],
  ['How many hearts does an octopus have?', '3', '1', '2', '4', 3],
  ['What is a group of lions called?', 'A pride', 'A pack', 'A herd', 'A school', 1],
  ['Which mammal lays eggs?', 'The platypus', 'The koala', 'The sloth', 'The otter', 2],
  ['What is the largest species of big cat?', 'The tiger', 'The lion', 'The jaguar', 'The leopard', 2],
  ['Where do emperor penguins live in the wild?', 'Antarctica', 'The Arctic', 'Iceland', 'Greenland', 1],
]);

local painters = q.table(ARTS, function(work) 'Who painted ' + work + '?', [
  ['the Mona Lisa', 'Leonardo da Vinci', 0], ['The Starry Night', 'Vincent van Gogh', 0], ['Guernica', 'Pablo Picasso', 1],
  ['The Last Supper', 'Leonardo da Vinci', 1], ['Girl with a Pearl Earring', 'Johannes Vermeer', 2],
  ['The Persistence of Memory', 'Salvador Dalí', 1], ['The Birth of Venus', 'Sandro Botticelli', 2],
  ['The Scream', 'Edvard Munch', 1], ['Sunflowers', 'Vincent van Gogh', 1], ['The Night Watch', 'Rembrandt', 2],
  ['Impression, Sunrise', 'Claude Monet', 3], ['The Kiss (1908)', 'Gustav Klimt', 2], ['Las Meninas', 'Diego Velázquez', 3],
  ['the ceiling of the Sistine Chapel', 'Michelangelo', 1], ['The Great Wave off Kanagawa', 'Katsushika Hokusai', 2],
  ['American Gothic', 'Grant Wood', 3], ['The Garden of Earthly Delights', 'Hieronymus Bosch', 4],
  ['Liberty Leading the People', 'Eugène Delacroix', 4], ['The Hay Wain', 'John Constable', 4],
  ['Nighthawks', 'Edward Hopper', 3], ['Water Lilies', 'Claude Monet', 2], ['The Son of Man', 'René Magritte', 3],
]);

local arts = q.written(ARTS, [
  ['In which city is the Louvre museum?', 'Paris', 'London', 'Rome', 'Madrid', 0],
  ['In which museum does the Mona Lisa hang?', 'The Louvre', 'The Prado', 'The Uffizi', 'The British Museum', 1],
  ['Which three colours are the traditional primary colours of painting?', 'Red, yellow and blue', 'Red, green and blue', 'Orange, green and violet', 'Black, white and red', 1],
  ['Which art movement is Salvador Dalí best known for?', 'Surrealism', 'Cubism', 'Impressionism', 'Baroque', 2],
  ['Which artist cut off part of his own ear in 1888?', 'Vincent van Gogh', 'Paul Gauguin', 'Claude Monet', 'Edgar Degas', 2],
  ['Who sculpted the statue of David in Florence, finished in 1504?', 'Michelangelo', 'Donatello', 'Bernini', 'Rodin', 2],
  ['Who sculpted The Thinker?', 'Auguste Rodin', 'Michelangelo', 'Henry Moore', 'Antonio Canova', 3],
  ['What is the Japanese art of folding paper called?', 'Origami', 'Ikebana', 'Bonsai', 'Kirigami', 0],
  ['Which artist is known for paintings of soup cans?', 'Andy Warhol', 'Roy Lichtenstein', 'Jackson Pollock', 'Keith Haring', 1],
]);

local authors = q.table(LITERATURE, function(book) 'Who wrote ' + book + '?', [
  ['Romeo and Juliet', 'William Shakespeare', 0], ['Pride and Prejudice', 'Jane Austen', 1],
  ['Oliver Twist', 'Charles Dickens', 1], ['Nineteen Eighty-Four', 'George Orwell', 1],
  ["Alice's Adventures in Wonderland", 'Lewis Carroll', 1], ['The Hobbit', 'J. R. R. Tolkien', 0],
  ['Don Quixote', 'Miguel de Cervantes', 2], ['War and Peace', 'Leo Tolstoy', 2], ['Hamlet', 'William Shakespeare', 0],
  ['Moby-Dick', 'Herman Melville', 2], ['Frankenstein', 'Mary Shelley', 2], ['Dracula', 'Bram Stoker', 2],
  ['The Adventures of Tom Sawyer', 'Mark Twain', 2], ['Crime and Punishment', 'Fyodor Dostoevsky', 3],
  ['The Tale of Genji', 'Murasaki Shikibu', 3], ['Les Misérables', 'Victor Hugo', 2], ['Jane Eyre', 'Charlotte Brontë', 3],
  ['Wuthering Heights', 'Emily Brontë', 3], ['The Old Man and the Sea', 'Ernest Hemingway', 3],
  ['The Great Gatsby', 'F. Scott Fitzgerald', 3], ['One Hundred Years of Solitude', 'Gabriel García Márquez', 4],
  ['The Divine Comedy', 'Dante Alighieri', 3], ['Treasure Island', 'Robert Louis Stevenson', 2],
  ['The Metamorphosis', 'Franz Kafka', 4], ['Madame Bovary', 'Gustave Flaubert', 4], ['Kokoro', 'Natsume Sōseki', 4],
  ['The Little Prince', 'Antoine de Saint-Exupéry', 2], ['Twenty Thousand Leagues Under the Seas', 'Jules Verne', 2],
]);

local literature = q.written(LITERATURE, [
  ['What is the name of the detective created by Arthur Conan Doyle?', 'Sherlock Holmes', 'Hercule Poirot', 'Philip Marlowe', 'Miss Marple', 0],
  ['Which detective did Agatha Christie create with a famous moustache?', 'Hercule Poirot', 'Sherlock Holmes', 'Father Brown', 'Inspector Morse', 1],
  ['In which play does a character say "To be, or not to be"?', 'Hamlet', 'Macbeth', 'Othello', 'King Lear', 1],
  ['What kind of creature is Smaug in The Hobbit?', 'A dragon', 'A troll', 'A giant spider', 'A goblin', 0],
  ['How many lines does a sonnet traditionally have?', '14', '12', '10', '16', 2],
  ['Which Greek poet is credited with the Iliad and the Odyssey?', 'Homer', 'Sophocles', 'Virgil', 'Ovid', 1],
  ['In which city is Romeo and Juliet set?', 'Verona', 'Venice', 'Florence', 'Rome', 2],
  ['What is the name of the whale in Moby-Dick?', 'Moby Dick', 'Leviathan', 'Nautilus', 'Ahab', 0],
]);

local composers = q.table(MUSIC, function(work) 'Who composed ' + work + '?', [
  ['The Magic Flute', 'Wolfgang Amadeus Mozart', 1], ['the Moonlight Sonata', 'Ludwig van Beethoven', 1],
  ['The Four Seasons', 'Antonio Vivaldi', 1], ['Swan Lake', 'Pyotr Ilyich Tchaikovsky', 1],
  ['The Nutcracker', 'Pyotr Ilyich Tchaikovsky', 2], ['the Brandenburg Concertos', 'Johann Sebastian Bach', 2],
  ['the Messiah (1741)', 'George Frideric Handel', 2], ['The Blue Danube', 'Johann Strauss II', 3],
  ['Clair de lune', 'Claude Debussy', 3], ['Boléro', 'Maurice Ravel', 3], ['The Planets', 'Gustav Holst', 4],
  ['Rhapsody in Blue', 'George Gershwin', 3], ['the Ninth Symphony with the Ode to Joy', 'Ludwig van Beethoven', 1],
  ['The Barber of Seville (1816)', 'Gioachino Rossini', 4], ['Carmen', 'Georges Bizet', 3], ['La traviata', 'Giuseppe Verdi', 4],
  ['Eine kleine Nachtmusik', 'Wolfgang Amadeus Mozart', 2], ['The Rite of Spring', 'Igor Stravinsky', 4],
  ['Für Elise', 'Ludwig van Beethoven', 2], ['Peer Gynt', 'Edvard Grieg', 4],
]);

local music = q.written(MUSIC, [
  ['How many keys does a standard piano have?', '88', '76', '92', '64', 1],
  ['How many strings does a standard violin have?', '4', '5', '6', '3', 1],
  ['How many strings does a standard guitar have?', '6', '4', '5', '8', 0],
  ['How many lines does a musical staff have?', '5', '4', '6', '7', 1],
  ['Which instrument has pedals, hammers and strings?', 'The piano', 'The harp', 'The organ', 'The cello', 0],
  ['Which of these string instruments is the largest?', 'The double bass', 'The cello', 'The viola', 'The violin', 1],
  ['From which country did the Beatles come?', 'England', 'The United States', 'Ireland', 'Australia', 0],
  ['Which instrument did Louis Armstrong famously play?', 'The trumpet', 'The saxophone', 'The piano', 'The clarinet', 2],
  ['What does "forte" mean in music?', 'Loud', 'Soft', 'Fast', 'Slow', 1],
  ['What does "tempo" describe in music?', 'The speed', 'The loudness', 'The pitch', 'The key', 0],
  ['Which composer kept writing music after he had gone deaf?', 'Ludwig van Beethoven', 'Frédéric Chopin', 'Franz Schubert', 'Joseph Haydn', 1],
]);

local inventors = q.table(INVENTIONS, function(invention) 'Who is credited with inventing ' + invention + '?', [
  ['the telephone', 'Alexander Graham Bell', 0], ['the first long-lasting practical light bulb', 'Thomas Edison', 1],
  ['the World Wide Web', 'Tim Berners-Lee', 1], ['the printing press with movable metal type in Europe', 'Johannes Gutenberg', 1],
  ['dynamite', 'Alfred Nobel', 2], ['the first powered aeroplane to fly', 'The Wright brothers', 0],
  ['the radio', 'Guglielmo Marconi', 2], ['the practical steam engine with a separate condenser', 'James Watt', 2],
  ['the alternating-current induction motor', 'Nikola Tesla', 3], ['the television, first shown in 1926', 'John Logie Baird', 3],
  ['the mercury thermometer', 'Daniel Gabriel Fahrenheit', 4], ['the battery', 'Alessandro Volta', 3],
  ['the polio vaccine first used in 1955', 'Jonas Salk', 4], ['the phonograph', 'Thomas Edison', 2],
  ['the reflecting telescope', 'Isaac Newton', 4], ['the safety lamp for miners', 'Humphry Davy', 4],
  ['the diesel engine', 'Rudolf Diesel', 2], ['the first vaccine, against smallpox', 'Edward Jenner', 3],
]);

local inventions = q.written(INVENTIONS, [
  ['Which ancient people invented paper?', 'The Chinese', 'The Egyptians', 'The Greeks', 'The Romans', 1],
  ['In which country was the compass first used for finding the way?', 'China', 'Portugal', 'Greece', 'Egypt', 2],
  ['What did Galileo Galilei use to see the moons of Jupiter in 1610?', 'A telescope', 'A microscope', 'A prism', 'A sextant', 1],
  ['What did Karl Benz build in 1885 that is called the first practical car?', 'The Motorwagen', 'The Model T', 'The Beetle', 'The Daimler', 3],
  ['Which company sold the first iPhone, in 2007?', 'Apple', 'Nokia', 'Samsung', 'Sony', 0],
  ['What does "www" stand for in a web address?', 'World Wide Web', 'Wide World Web', 'Web World Wide', 'World Web Wide', 0],
  ['Which invention of 1876 could carry a voice over a wire?', 'The telephone', 'The telegraph', 'The radio', 'The phonograph', 1],
]);

local history = q.table(HISTORY, function(event) 'In which year ' + event + '?', [
  ['did the Titanic sink', '1912', 0], ['did the Berlin Wall fall', '1989', 1], ['did the Second World War end', '1945', 0],
  ['did the First World War begin', '1914', 0], ['did Christopher Columbus first reach the Americas', '1492', 1],
  ['was the Battle of Hastings', '1066', 2], ['did the French Revolution begin with the storming of the Bastille', '1789', 2],
  ['did the United States declare its independence', '1776', 1], ['was the Magna Carta sealed', '1215', 3],
  ['did the Soviet Union come to an end', '1991', 2], ['was Nelson Mandela freed from prison', '1990', 3],
  ['did the Great Fire of London happen', '1666', 3], ['did Napoleon lose the Battle of Waterloo', '1815', 3],
  ['did the Wall Street Crash happen', '1929', 3], ['did the Meiji Restoration begin in Japan', '1868', 4],
  ['did the Spanish Armada sail against England', '1588', 4], ['did the Russian Revolution take place', '1917', 2],
  ['was the euro introduced as cash', '2002', 3], ['did Queen Victoria come to the throne', '1837', 4],
  ['did the Chernobyl disaster happen', '1986', 3], ['was the Treaty of Versailles signed', '1919', 3],
]);

local historyWritten = q.written(HISTORY, [
  ['Who was the first President of the United States?', 'George Washington', 'Thomas Jefferson', 'Abraham Lincoln', 'John Adams', 0],
  ['Who was the British Prime Minister for most of the Second World War?', 'Winston Churchill', 'Neville Chamberlain', 'Clement Attlee', 'David Lloyd George', 1],
  ['Which French leader was crowned Emperor in 1804?', 'Napoleon Bonaparte', 'Louis XIV', 'Charles de Gaulle', 'Louis XVI', 1],
  ['Which ship carried the Pilgrims to America in 1620?', 'The Mayflower', 'The Santa María', 'The Endeavour', 'The Victory', 2],
  ['Who was the first woman to win a Nobel Prize?', 'Marie Curie', 'Florence Nightingale', 'Ada Lovelace', 'Rosalind Franklin', 2],
  ['Which explorer led the first expedition to sail around the world, which set out in 1519?', 'Ferdinand Magellan', 'Vasco da Gama', 'James Cook', 'Francis Drake', 3],
  ['Who was the first person to reach the South Pole, in 1911?', 'Roald Amundsen', 'Robert Falcon Scott', 'Ernest Shackleton', 'Edmund Hillary', 3],
  ['Which wall was built to divide a German city from 1961?', 'The Berlin Wall', "Hadrian's Wall", 'The Western Wall', 'The Great Wall', 0],
]);

local antiquity = q.written(ANTIQUITY, [
  ['Which ancient people built the pyramids of Giza?', 'The Egyptians', 'The Romans', 'The Greeks', 'The Persians', 0],
  ['Which city was buried by the eruption of Mount Vesuvius in 79 AD?', 'Pompeii', 'Athens', 'Carthage', 'Troy', 1],
  ['Which language did the ancient Romans speak?', 'Latin', 'Greek', 'Italian', 'Aramaic', 0],
  ['Who was the first Roman emperor?', 'Augustus', 'Julius Caesar', 'Nero', 'Caligula', 2],
  ['Which ancient wonder stood in the harbour of Rhodes?', 'The Colossus', 'The Lighthouse', 'The Hanging Gardens', 'The Mausoleum', 3],
  ['In which city stood the famous lighthouse called the Pharos?', 'Alexandria', 'Athens', 'Rome', 'Babylon', 3],
  ['Which is the only one of the Seven Wonders of the Ancient World still standing?', 'The Great Pyramid of Giza', 'The Colossus of Rhodes', 'The Temple of Artemis', 'The Hanging Gardens of Babylon', 2],
  ['Which king of Macedon built an empire reaching to India?', 'Alexander the Great', 'Philip II', 'Leonidas', 'Darius', 1],
  ['In which country are the ruins of Machu Picchu?', 'Peru', 'Mexico', 'Chile', 'Bolivia', 1],
  ['Which civilisation built Machu Picchu?', 'The Inca', 'The Maya', 'The Aztecs', 'The Olmecs', 2],
  ['Which goddess was the patron of ancient Athens?', 'Athena', 'Hera', 'Aphrodite', 'Artemis', 1],
  ['Who was the king of the gods in Greek myth?', 'Zeus', 'Poseidon', 'Hades', 'Apollo', 0],
  ['What were the picture writings of ancient Egypt called?', 'Hieroglyphs', 'Runes', 'Cuneiform', 'Glyphs of Ur', 1],
  ['In which city were the ancient Olympic Games held?', 'Olympia', 'Athens', 'Sparta', 'Delphi', 2],
  ['Which Carthaginian general crossed the Alps with elephants?', 'Hannibal', 'Scipio', 'Hamilcar', 'Spartacus', 2],
  ['Which river flows through ancient Egypt?', 'The Nile', 'The Tigris', 'The Euphrates', 'The Jordan', 0],
  ['Who was the last active pharaoh of Ptolemaic Egypt?', 'Cleopatra VII', 'Nefertiti', 'Hatshepsut', 'Tutankhamun', 3],
  ['Which boy king of Egypt had a tomb found nearly whole in 1922?', 'Tutankhamun', 'Ramesses II', 'Khufu', 'Akhenaten', 2],
  ['Which Roman wall crossed the north of Britain?', "Hadrian's Wall", "Trajan's Wall", "Nero's Wall", "Caesar's Wall", 2],
  ['Which ancient people wrote in cuneiform?', 'The Sumerians', 'The Egyptians', 'The Romans', 'The Celts', 3],
  ['On which hill in Athens stands the Parthenon?', 'The Acropolis', 'The Palatine', 'Mount Olympus', 'The Capitol', 2],
  ['Which Greek philosopher taught Alexander the Great?', 'Aristotle', 'Plato', 'Socrates', 'Pythagoras', 3],
  ['Which Roman road led south from Rome and was begun in 312 BC?', 'The Appian Way', 'The Silk Road', 'The Via Sacra', 'The Royal Road', 4],
  ['Which empire had Persepolis as a capital?', 'The Persian Empire', 'The Roman Empire', 'The Ottoman Empire', 'The Mughal Empire', 3],
  ['What was the name of the Maya city with the pyramid El Castillo?', 'Chichén Itzá', 'Tenochtitlan', 'Cusco', 'Teotihuacan', 4],
  ['What was the name of the Aztec capital?', 'Tenochtitlan', 'Cusco', 'Tikal', 'Chichén Itzá', 3],
]);

local continents = q.table(LANDSCAPES, function(place) 'On which continent is ' + place + '?', [
  ['the Sahara Desert', 'Africa', 0], ['the Amazon rainforest', 'South America', 0], ['Mount Everest', 'Asia', 0],
  ['Mount Kilimanjaro', 'Africa', 1], ['the Andes', 'South America', 1], ['the Alps', 'Europe', 0],
  ['the Gobi Desert', 'Asia', 1], ['the Great Barrier Reef', 'Oceania', 1], ['the Rocky Mountains', 'North America', 1],
  ['Mount Elbrus', 'Europe', 3], ['Mount Aconcagua', 'South America', 3], ['Denali', 'North America', 3],
  ['Lake Victoria', 'Africa', 2], ['the Atacama Desert', 'South America', 2], ['Uluru', 'Oceania', 2],
  ['the Vinson Massif', 'Antarctica', 4], ['Lake Baikal', 'Asia', 2], ['the Grand Canyon', 'North America', 0],
  ['the Kalahari Desert', 'Africa', 2], ['the Dead Sea', 'Asia', 2], ['the Danube delta', 'Europe', 3],
]);

local landscapes = q.written(LANDSCAPES, [
  ['What is the highest mountain on Earth above sea level?', 'Mount Everest', 'K2', 'Kangchenjunga', 'Mont Blanc', 0],
  ['What is the largest ocean?', 'The Pacific', 'The Atlantic', 'The Indian', 'The Arctic', 0],
  ['What is the largest hot desert in the world?', 'The Sahara', 'The Gobi', 'The Kalahari', 'The Arabian', 1],
  ['Which river flows through London?', 'The Thames', 'The Seine', 'The Severn', 'The Rhine', 0],
  ['Which river flows through Paris?', 'The Seine', 'The Loire', 'The Rhône', 'The Thames', 1],
  ['What is the deepest lake in the world?', 'Lake Baikal', 'Lake Superior', 'Lake Tanganyika', 'Lake Victoria', 3],
  ['What is the largest lake in Africa by area?', 'Lake Victoria', 'Lake Tanganyika', 'Lake Malawi', 'Lake Chad', 3],
  ['Which waterfall lies on the border of Canada and the United States?', 'Niagara Falls', 'Victoria Falls', 'Angel Falls', 'Iguazu Falls', 1],
  ['What is the highest waterfall in the world?', 'Angel Falls', 'Niagara Falls', 'Victoria Falls', 'Iguazu Falls', 3],
  ['What is the highest mountain in Japan?', 'Mount Fuji', 'Mount Aso', 'Mount Kita', 'Mount Ontake', 0],
  ['What is the largest island in the world?', 'Greenland', 'Australia', 'Borneo', 'Madagascar', 2],
  ['Which is the deepest point of the oceans?', 'The Challenger Deep', 'The Puerto Rico Trench', 'The Java Trench', 'The Tonga Deep', 3],
  ['Which river is the longest in Europe?', 'The Volga', 'The Danube', 'The Rhine', 'The Dnieper', 3],
  ['Which sea is so salty that swimmers float on it easily?', 'The Dead Sea', 'The Red Sea', 'The Black Sea', 'The Baltic Sea', 1],
]);

local currencies = q.table(GEOGRAPHY, function(country) 'What is the currency of ' + country + '?', [
  ['Japan', 'The yen', 0], ['the United Kingdom', 'The pound sterling', 0], ['the United States', 'The dollar', 0],
  ['India', 'The rupee', 1], ['Russia', 'The rouble', 1], ['China', 'The renminbi', 2], ['South Korea', 'The won', 2],
  ['Mexico', 'The peso', 2], ['Switzerland', 'The franc', 2], ['Brazil', 'The real', 3], ['Poland', 'The złoty', 3],
  ['South Africa', 'The rand', 3], ['Thailand', 'The baht', 3], ['Turkey', 'The lira', 3], ['Vietnam', 'The đồng', 4],
  ['Israel', 'The shekel', 4], ['Sweden', 'The krona', 3], ['Germany', 'The euro', 0],
]);

local geography = q.written(GEOGRAPHY, [
  ['Which country has the largest area?', 'Russia', 'Canada', 'China', 'The United States', 0],
  ['Which is the smallest country in the world by area?', 'Vatican City', 'Monaco', 'San Marino', 'Liechtenstein', 1],
  ['How many continents are there in the usual count taught in English?', '7', '5', '6', '8', 0],
  ['Which country is shaped like a boot?', 'Italy', 'Greece', 'Spain', 'Portugal', 0],
  ['Which country has the most people, as counted in 2023?', 'India', 'China', 'The United States', 'Indonesia', 2],
  ['Which line divides the Earth into the northern and southern hemispheres?', 'The equator', 'The prime meridian', 'The Tropic of Cancer', 'The date line', 0],
  ['Through which city does the prime meridian pass?', 'London', 'Paris', 'Madrid', 'Lisbon', 1],
  ['Which country is made of more than 17,000 islands?', 'Indonesia', 'Portugal', 'Greece', 'Italy', 2],
  ['What is the official language of Brazil?', 'Portuguese', 'Spanish', 'French', 'English', 1],
  ['Which two countries share the longest land border?', 'Canada and the United States', 'Russia and China', 'Argentina and Chile', 'India and Bangladesh', 2],
  ['Which country has the city of Marrakesh?', 'Morocco', 'Egypt', 'Tunisia', 'Algeria', 2],
  ['In which country is the city of Kyoto?', 'Japan', 'China', 'South Korea', 'Vietnam', 0],
]);

local dishes = q.table(FOOD, function(dish) 'From which country does ' + dish + ' come?', [
  ['sushi', 'Japan', 0], ['paella', 'Spain', 1], ['kimchi', 'South Korea', 1], ['goulash', 'Hungary', 2],
  ['Wiener schnitzel', 'Austria', 2], ['the taco', 'Mexico', 0], ['ratatouille', 'France', 1],
  ['pizza margherita', 'Italy', 0], ['pad thai', 'Thailand', 1], ['pho', 'Vietnam', 2], ['moussaka', 'Greece', 2],
  ['haggis', 'Scotland', 2], ['feijoada', 'Brazil', 3], ['pierogi', 'Poland', 3], ['ceviche', 'Peru', 3],
  ['currywurst', 'Germany', 3], ['poutine', 'Canada', 3], ['bobotie', 'South Africa', 4],
  ['tempura', 'Japan', 1], ['bibimbap', 'South Korea', 2], ['risotto', 'Italy', 1], ['fondue', 'Switzerland', 2],
]);

local food = q.written(FOOD, [
  ['What is the main ingredient of guacamole?', 'Avocado', 'Tomato', 'Pea', 'Lime', 0],
  ['What is tofu made from?', 'Soybeans', 'Rice', 'Wheat', 'Milk', 1],
  ['Which spice is the most expensive by weight?', 'Saffron', 'Vanilla', 'Cinnamon', 'Pepper', 2],
  ['What is the main ingredient of hummus?', 'Chickpeas', 'Lentils', 'Beans', 'Peas', 1],
  ['Which nut is used to make marzipan?', 'Almond', 'Walnut', 'Hazelnut', 'Cashew', 1],
  ['What kind of food is brie?', 'A cheese', 'A bread', 'A sausage', 'A wine', 0],
  ['Which fruit is dried to make raisins?', 'Grapes', 'Plums', 'Figs', 'Cherries', 0],
  ['Which fruit is dried to make prunes?', 'Plums', 'Grapes', 'Apricots', 'Dates', 1],
  ['What is the Japanese paste of fermented soybeans used in soup?', 'Miso', 'Wasabi', 'Mirin', 'Dashi', 2],
  ['Which grain is used to make traditional Japanese sake?', 'Rice', 'Barley', 'Wheat', 'Maize', 1],
  ['What is the main ingredient of a traditional omelette?', 'Eggs', 'Flour', 'Milk', 'Potatoes', 0],
]);

local teams = q.table(SPORTS, function(sport) 'How many players does a team have on the field in ' + sport + '?', [
  ['association football', '11', 0], ['basketball', '5', 1], ['volleyball', '6', 1], ['rugby union', '15', 2],
  ['ice hockey, counting the goalkeeper', '6', 2], ['water polo, counting the goalkeeper', '7', 3],
  ['rugby league', '13', 3], ['baseball', '9', 2], ['netball', '7', 3], ['Australian rules football', '18', 4],
  ['Gaelic football', '15', 4], ['field hockey', '11', 2],
]);

local sports = q.written(SPORTS, [
  ['How often are the Summer Olympic Games usually held?', 'Every 4 years', 'Every 2 years', 'Every 3 years', 'Every 5 years', 0],
  ['In which sport is a shuttlecock used?', 'Badminton', 'Tennis', 'Squash', 'Table tennis', 0],
  ['In which sport can a player score a "hole in one"?', 'Golf', 'Cricket', 'Polo', 'Bowling', 0],
  ['How many rings are on the Olympic flag?', '5', '4', '6', '7', 0],
  ['In which city were the first modern Olympic Games held, in 1896?', 'Athens', 'Paris', 'London', 'Rome', 1],
  ['What is the highest score with one dart in standard darts?', '60', '50', '100', '40', 2],
  ['How long is a marathon, in kilometres?', '42.195', '40', '45.5', '26.2', 2],
  ['In which sport do players do a "slam dunk"?', 'Basketball', 'Volleyball', 'Handball', 'Tennis', 0],
  ['Which Grand Slam tennis tournament is played on grass?', 'Wimbledon', 'The French Open', 'The US Open', 'The Australian Open', 1],
  ['Which country has won the most FIFA World Cups, five by 2022?', 'Brazil', 'Germany', 'Italy', 'Argentina', 2],
  ['What is the Japanese sport of heavyweight wrestling called?', 'Sumo', 'Judo', 'Kendo', 'Karate', 0],
  ['How many points is a touchdown worth in American football?', '6', '3', '7', '2', 2],
  ['In tennis, what is a score of zero called?', 'Love', 'Nil', 'Duck', 'Zero', 1],
  ['In cricket, how many balls are in a standard over?', '6', '5', '8', '4', 3],
  ['In which country did the sport of judo begin?', 'Japan', 'China', 'Korea', 'Brazil', 1],
  ['What is the maximum break in standard snooker?', '147', '160', '100', '180', 4],
]);

local everyday = q.written(EVERYDAY, [
  ['How many days are in a leap year?', '366', '365', '364', '367', 0],
  ['How many minutes are in an hour?', '60', '100', '30', '90', 0],
  ['How many hours are in a day?', '24', '12', '20', '36', 0],
  ['How many sides does a hexagon have?', '6', '5', '7', '8', 0],
  ['How many sides does an octagon have?', '8', '6', '10', '12', 0],
  ['Which month has 28 days in a common year?', 'February', 'April', 'June', 'November', 0],
  ['How many seconds are in a minute?', '60', '100', '30', '120', 0],
  ['What colour do you get by mixing blue and yellow paint?', 'Green', 'Purple', 'Orange', 'Brown', 0],
  ['What colour do you get by mixing red and white paint?', 'Pink', 'Orange', 'Purple', 'Grey', 0],
  ['How many weeks are in a year?', '52', '48', '50', '56', 1],
  ['How many centimetres are in a metre?', '100', '10', '1,000', '1,200', 0],
  ['How many grams are in a kilogram?', '1,000', '100', '10,000', '500', 0],
  ['How many zeros are in one million?', '6', '5', '7', '9', 1],
  ['What is the square root of 144?', '12', '11', '14', '16', 1],
  ['What is 15 percent of 200?', '30', '15', '20', '35', 2],
  ['How many degrees are in a right angle?', '90', '45', '180', '60', 1],
  ['How many degrees are in a full circle?', '360', '180', '270', '400', 1],
  ['Which is the largest prime number below 20?', '19', '17', '18', '13', 2],
  ['What is the Roman numeral for 50?', 'L', 'C', 'D', 'X', 2],
  ['What is the Roman numeral for 1,000?', 'M', 'D', 'C', 'K', 2],
  ['How many players sit at a game of chess?', '2', '4', '3', '1', 0],
  ['How many squares are on a chessboard?', '64', '81', '49', '100', 1],
  ['Which chess piece can only move diagonally?', 'The bishop', 'The rook', 'The knight', 'The king', 1],
  ['How many cards are in a standard deck without jokers?', '52', '54', '48', '56', 1],
  ['How many dots are on a standard six-sided die in total?', '21', '18', '24', '36', 3],
  ['What is the next prime number after 7?', '11', '9', '13', '10', 1],
  ['What is 7 times 8?', '56', '54', '48', '64', 0],
  ['How many years are in a century?', '100', '10', '1,000', '50', 0],
  ['How many years are in a millennium?', '1,000', '100', '10,000', '500', 1],
  ['What does the abbreviation "e.g." stand for?', 'Exempli gratia', 'Ergo gratis', 'Et genus', 'Est gratia', 4],
  ['What is the freezing point of water in degrees Celsius?', '0', '32', '-10', '4', 0],
  ['How many letters are in the English alphabet?', '26', '24', '28', '25', 0],
  ['Which is the only even prime number?', '2', '4', '0', '6', 2],
  ['How many faces does a cube have?', '6', '8', '4', '12', 1],
  ['How many edges does a cube have?', '12', '8', '6', '10', 3],
  ['What is the sum of the angles of a triangle, in degrees?', '180', '360', '90', '270', 1],
  ['What is a number multiplied by itself called?', 'Its square', 'Its root', 'Its factor', 'Its prime', 2],
  ['How many digits does the binary number system use?', '2', '8', '10', '16', 2],
  ['What is 2 to the power of 10?', '1,024', '1,000', '512', '2,048', 4],
  ['How many millimetres are in a centimetre?', '10', '100', '5', '1,000', 1],
]);

local genres = std.range(1, 15);
q.checked(capitals + elements + science + space + animals + nature + painters + arts + authors + literature
          + composers + music + inventors + inventions + history + historyWritten + antiquity + continents
          + landscapes + currencies + geography + dishes + food + teams + sports + everyday, genres)
