/*
 * Holds the names for Indian, Pakistani and Sri Lankan players, with Sikh first names in an array
 * of their own. The arrays carry weights as well as names: a repeated string is data and must not
 * be tidied away. The lists are sorted, so repeats stand next to each other. A few entries consist
 * of two words, so a full name cannot be split reliably at a space. Sizes are fixed by hand;
 * dropping an entry without lowering the number leaves an empty name at the end.
 */
#pragma once

#include <array>
#include <string_view>

// Common names of each nationality. One that is listed twice is drawn twice as often.
namespace kivo::names {

// 99 different names, so under an even draw each has the same chance. Anand is also a last name
// below, and Darshan also stands in the Sikh list; joining the two lists would give Darshan a
// double share.
inline constexpr std::array<std::string_view, 99> INDIAN_FIRST_NAMES{
    "Aakash", "Abhay",   "Abhinav", "Aditya", "Ajay",     "Akhil",   "Alok",      "Amit",    "Amol",   "Anand",
    "Aniket", "Anil",    "Ankit",   "Anuj",   "Arjun",    "Arun",    "Arvind",    "Ashish",  "Ashok",  "Atul",
    "Ayush",  "Bharat",  "Bhaskar", "Chetan", "Chirag",   "Darshan", "Deepak",    "Dev",     "Dhruv",  "Dinesh",
    "Ganesh", "Gaurav",  "Girish",  "Gopal",  "Harish",   "Harsh",   "Hemant",    "Ishaan",  "Jatin",  "Jayant",
    "Kabir",  "Kamal",   "Karan",   "Kartik", "Keshav",   "Kiran",   "Kishore",   "Krishna", "Kunal",  "Lalit",
    "Madhav", "Mahesh",  "Manish",  "Manoj",  "Mayank",   "Mihir",   "Mohan",     "Mukesh",  "Nakul",  "Naveen",
    "Neeraj", "Nikhil",  "Nitin",   "Omkar",  "Pankaj",   "Parth",   "Pradeep",   "Prakash", "Pranav", "Prateek",
    "Raghav", "Rahul",   "Rajat",   "Rajesh", "Rakesh",   "Ramesh",  "Ravi",      "Ritesh",  "Rohan",  "Sagar",
    "Sameer", "Sandeep", "Sanjay",  "Satish", "Shashank", "Shyam",   "Siddharth", "Sumit",   "Sunil",  "Suraj",
    "Tarun",  "Tushar",  "Uday",    "Varun",  "Vijay",    "Vikram",  "Vinay",     "Vishal",  "Vivek"};

// With 99 first names, these 97 give 9603 pairs, so the same full name seldom comes up twice. Rana
// is also a Pakistani last name.
inline constexpr std::array<std::string_view, 97> INDIAN_LAST_NAMES{
    "Acharya", "Agarwal",   "Ahuja",    "Anand",   "Arora",     "Bajaj",     "Banerjee",   "Bansal",  "Basu",
    "Batra",   "Bhandari",  "Bhat",     "Bhatia",  "Bose",      "Chandra",   "Chatterjee", "Chauhan", "Chawla",
    "Chopra",  "Choudhary", "Das",      "Desai",   "Deshmukh",  "Deshpande", "Dixit",      "Dubey",   "Dutta",
    "Gaikwad", "Ghosh",     "Gokhale",  "Goswami", "Goyal",     "Gupta",     "Hegde",      "Iyengar", "Iyer",
    "Jadhav",  "Jain",      "Jha",      "Joshi",   "Kadam",     "Kamath",    "Kapoor",     "Kaul",    "Khanna",
    "Khatri",  "Krishnan",  "Kulkarni", "Kumar",   "Lal",       "Mahajan",   "Malhotra",   "Mathur",  "Mehra",
    "Mehta",   "Menon",     "Mishra",   "Mitra",   "Mukherjee", "Naidu",     "Naik",       "Nair",    "Nambiar",
    "Negi",    "Pandey",    "Parekh",   "Patel",   "Patil",     "Pawar",     "Pillai",     "Prabhu",  "Prasad",
    "Puri",    "Rajan",     "Raman",    "Rana",    "Rao",       "Rathore",   "Rawat",      "Reddy",   "Roy",
    "Saini",   "Sawant",    "Saxena",   "Sen",     "Sethi",     "Shah",      "Sharma",     "Shetty",  "Shinde",
    "Shukla",  "Sinha",     "Soni",     "Thakur",  "Tiwari",    "Trivedi",   "Verma"};

// The longest list here, and the one group that comes as first names only. Many entries differ
// just in the ending, such as Gurdeep, Gurdev, Gurjit and Gurmeet, so compare whole words when
// looking for a repeat; there is none, which gives each name one chance in 150.
inline constexpr std::array<std::string_view, 150> SIKH_FIRST_NAMES{
    "Ajit",     "Ajitpal",    "Amandeep",  "Amanjot",   "Amanpreet",  "Amardeep",  "Amarjit",   "Amarpal",
    "Amrik",    "Amrinder",   "Amrit",     "Amritpal",  "Angad",      "Anoop",     "Arjan",     "Avtar",
    "Bahadur",  "Bakhshish",  "Balbir",    "Baldev",    "Baljinder",  "Baljit",    "Balkar",    "Balraj",
    "Balwant",  "Balwinder",  "Bhupinder", "Bikram",    "Bikramjit",  "Chanpreet", "Charan",    "Charanjit",
    "Dalbir",   "Daler",      "Daljit",    "Dalwinder", "Damanjit",   "Darshan",   "Davinder",  "Dharam",
    "Dilbag",   "Dilpreet",   "Dilraj",    "Ekam",      "Fateh",      "Gagan",     "Gagandeep", "Gurbax",
    "Gurbir",   "Gurcharan",  "Gurdeep",   "Gurdev",    "Gurinder",   "Gurjant",   "Gurjit",    "Gurmeet",
    "Gurmukh",  "Gurnam",     "Gurpal",    "Gurpreet",  "Gursewak",   "Gurtej",    "Gurwinder", "Harbans",
    "Harbir",   "Hardeep",    "Hardev",    "Harinder",  "Harjit",     "Harjot",    "Harman",    "Harmeet",
    "Harnam",   "Harpal",     "Harpreet",  "Harvinder", "Himmat",     "Inderjit",  "Inderpal",  "Iqbal",
    "Jagdeep",  "Jagdev",     "Jagjit",    "Jagmeet",   "Jagtar",     "Jarnail",   "Jasbir",    "Jasdeep",
    "Jaskaran", "Jasmeet",    "Jaspal",    "Jaswant",   "Jaswinder",  "Jatinder",  "Joginder",  "Jujhar",
    "Kamaljit", "Kanwar",     "Karamjit",  "Karanvir",  "Karnail",    "Kirpal",    "Kulbir",    "Kuldip",
    "Kuljit",   "Kulwant",    "Kulwinder", "Lakhbir",   "Lakhwinder", "Lovepreet", "Malkit",    "Mandeep",
    "Manjit",   "Manjot",     "Manmeet",   "Manpreet",  "Manvir",     "Mohinder",  "Narinder",  "Navdeep",
    "Navtej",   "Nirmal",     "Onkar",     "Paramjit",  "Paramvir",   "Parminder", "Pavandeep", "Prabhjot",
    "Pritam",   "Pritpal",    "Rajbir",    "Rajinder",  "Ramandeep",  "Ranbir",    "Randhir",   "Ranjit",
    "Ravinder", "Rupinder",   "Sarabjit",  "Satinder",  "Satnam",     "Satwant",   "Sukhbir",   "Sukhdeep",
    "Sukhdev",  "Sukhwinder", "Surinder",  "Tejinder",  "Varinder",   "Zorawar"};

// Ali is entered twice, so the 84 entries hold 83 names, and Ali has a chance of 2 in 84, about
// 2.4 percent, against 1.2 for the others. Abdul Wahid is one first name with a space in it.
inline constexpr std::array<std::string_view, 84> PAKISTAN_FIRST_NAMES{
    "Aamir",   "Abbas",   "Abdul Wahid", "Adeel",   "Adnan",    "Ahmed",  "Ahsan",  "Akbar",  "Ali",     "Ali",
    "Amjad",   "Anwar",   "Arif",        "Arsalan", "Asad",     "Asif",   "Atif",   "Awais",  "Ayaz",    "Azhar",
    "Basit",   "Bilal",   "Danish",      "Ehsan",   "Fahad",    "Faisal", "Faraz",  "Farhan", "Farooq",  "Fawad",
    "Ghulam",  "Habib",   "Haider",      "Hamid",   "Hamza",    "Haris",  "Haroon", "Hassan", "Huzaifa", "Ibrahim",
    "Idrees",  "Irfan",   "Ismail",      "Jamal",   "Javed",    "Jawad",  "Junaid", "Kamran", "Kashif",  "Khalid",
    "Khurram", "Majid",   "Mansoor",     "Mohsin",  "Mudassar", "Muneeb", "Nabeel", "Nadeem", "Nasir",   "Naveed",
    "Noman",   "Omar",    "Owais",       "Qasim",   "Rashid",   "Rehan",  "Rizwan", "Saad",   "Sajid",   "Salman",
    "Sami",    "Shahbaz", "Shakeel",     "Sohail",  "Tahir",    "Talha",  "Tariq",  "Umair",  "Usman",   "Waleed",
    "Waqas",   "Yasir",   "Zahid",       "Zain"};

// Ahmed is also a first name above, so both halves of a name can come out alike. Under an even
// draw each of the 29 has a chance of about 3.4 percent.
inline constexpr std::array<std::string_view, 29> PAKISTAN_LAST_NAMES{
    "Abbasi",   "Ahmed",  "Alvi",    "Ansari",  "Awan",   "Aziz",    "Baig",   "Bajwa",    "Bhatti", "Butt",
    "Chaudhry", "Cheema", "Durrani", "Farooqi", "Hashmi", "Hussain", "Iqbal",  "Janjua",   "Khan",   "Khattak",
    "Malik",    "Mirza",  "Niazi",   "Qureshi", "Rana",   "Raza",    "Sheikh", "Siddiqui", "Zaidi"};

// Chamara, Kasun, Lahiru, Nuwan and Tharindu are each entered twice: 50 entries for 45 names. Each
// of the five has a chance of 4 percent, any other name 2 percent. If one copy goes, the size must
// drop to 49, and the other names gain a little.
inline constexpr std::array<std::string_view, 50> SRI_LANKAN_FIRST_NAMES{
    "Ajith",    "Amila",  "Anura",   "Asanka", "Ashan",   "Buddhika", "Chamara",  "Chamara", "Chaminda", "Charith",
    "Chathura", "Damith", "Dasun",   "Dilan",  "Dinuka",  "Eranga",   "Gayan",    "Harsha",  "Hasitha",  "Indika",
    "Isuru",    "Janaka", "Kasun",   "Kasun",  "Kavindu", "Lahiru",   "Lahiru",   "Lakmal",  "Madushan", "Malith",
    "Nadeesha", "Nalin",  "Nimal",   "Nuwan",  "Nuwan",   "Pasindu",  "Prasanna", "Ravindu", "Roshan",   "Ruwan",
    "Sahan",    "Saman",  "Sampath", "Sandun", "Supun",   "Tharindu", "Tharindu", "Thilina", "Udara",    "Viraj"};

// With 14 names, at least two of any fifteen players who take their last names from here must
// share one. De Alwis and De Zoysa hold a space, so taking the last word of a full name as the
// surname would cut them.
inline constexpr std::array<std::string_view, 14> SRI_LANKAN_LAST_NAMES{
    "Bandara",    "De Alwis", "De Zoysa", "Dissanayake", "Ekanayake",  "Fernando",   "Gunasekara",
    "Jayasinghe", "Liyanage", "Peiris",   "Perera",      "Rathnayake", "Senanayake", "Weerasinghe"};

} // namespace kivo::names
